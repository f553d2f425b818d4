import kit

Dialog {
    titleKey: "GUILD_LOBBY.STATE_TITLE"

    HBox {
        Well {
            implicitWidth: 200
            implicitHeight: 240

            Figure { objectName: "captainSD"; anchors { fill: parent; margins: 8 } }
        }
        VBox {
            Layout.fillWidth: true
            Caption { key: "GUILD_LOBBY.STATE_DESC"; align: Qt.AlignLeft }
            Heading { objectName: "nameText"; align: Qt.AlignLeft; Layout.fillWidth: true }
        }
    }
    List {
        objectName: "scroll"
        columns: 3
        implicitHeight: 520
        Layout.fillHeight: true
        slot: CardButton {
            // Three to a row of the dialog.
            implicitWidth: 180
            implicitHeight: 150
            padding: 6

            Icon { objectName: "emoji"; size: 72; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "nameText"; size: Theme.smallSize; Layout.fillWidth: true }
            overlay: [
                Icon { objectName: "selectObj"; name: "check"; size: 40; visible: false; anchors { right: parent.right; top: parent.top; margins: 4 } },
                Badge { objectName: "equipObj"; key: "GUILD_LOBBY.STATE_NOW"; color: Theme.good; visible: false; anchors { left: parent.left; top: parent.top; margins: 4 } }
            ]
        }
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true; Layout.alignment: Qt.AlignHCenter }
}
