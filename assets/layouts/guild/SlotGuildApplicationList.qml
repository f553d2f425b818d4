import kit

// A captain who asks to join the guild.
Card {
    row: true
    padding: 8

    Tappable {
        objectName: "infoButton"
        implicitWidth: 96
        implicitHeight: 96

        Well {
            anchors.fill: parent
            Figure { objectName: "captainSD"; anchors { fill: parent; margins: 4 } }
            Icon { objectName: "loadingObj"; name: "icon/hourglass"; size: 48; anchors.centerIn: parent }
        }
    }
    // Takes what the buttons leave, so that a long name moves no button.
    VBox {
        spacing: 0
        Layout.preferredWidth: 0

        Heading { objectName: "memberNameText"; align: Qt.AlignLeft; elide: true }
        Label { objectName: "memberLevelText"; align: Qt.AlignLeft }
        Label { objectName: "tagText"; align: Qt.AlignLeft; size: Theme.smallSize; elide: true }
    }
    SmallButton { objectName: "approvalButton"; key: "GUILD.ACCEPT"; color: Theme.green }
    SmallButton { objectName: "rejectButton"; key: "GUILD.REJECT"; color: Theme.dusk }
}
