import kit

// A captain who asks to join the player's guild, with the day and time of the request.
Card {
    row: true
    padding: 10

    // Takes what the buttons leave, so that a long name moves no button.
    VBox {
        spacing: 0
        Layout.fillWidth: true
        Layout.preferredWidth: 0

        HBox {
            Label { objectName: "levelText"; hug: true; color: Theme.gold }
            Heading { objectName: "text_nickname"; align: Qt.AlignLeft; elide: true; Layout.fillWidth: true }
        }
        HBox {
            objectName: "apply"

            Icon { name: "clock"; size: 28 }
            Label { objectName: "text_content"; align: Qt.AlignLeft; size: Theme.smallSize; Layout.fillWidth: true }
        }
    }
    Item {
        objectName: "btn_accept"
        implicitWidth: acceptButton.implicitWidth
        implicitHeight: acceptButton.implicitHeight
        Layout.minimumWidth: implicitWidth

        SmallButton { id: acceptButton; objectName: "button"; key: "GUILD.ACCEPT"; color: Theme.green }
    }
    Item {
        objectName: "btn_reject"
        implicitWidth: rejectButton.implicitWidth
        implicitHeight: rejectButton.implicitHeight
        Layout.minimumWidth: implicitWidth

        SmallButton { id: rejectButton; objectName: "button"; key: "GUILD.REJECT"; color: Theme.dusk }
    }
}
