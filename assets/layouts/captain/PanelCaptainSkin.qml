import kit

VBox {
    objectName: "skinPanel"
    anchors.fill: parent

    Card {
        Heading { objectName: "skinNameText"; align: Qt.AlignLeft }
        Body { objectName: "statText"; align: Qt.AlignLeft }
        Caption { objectName: "howToGetText"; align: Qt.AlignLeft; color: Theme.bad }
    }
    List {
        objectName: "skinScroll"
        columns: 3
        Layout.fillHeight: true
        slot: CardButton {
            id: costume

            implicitWidth: 200
            implicitHeight: 250
            padding: 0
            opacity: available ? 1 : 0.6

            Item {
                implicitHeight: 230
                Layout.fillWidth: true

                Figure { objectName: "captainSD"; anchors { fill: parent; margins: 6 } }
                Icon { objectName: "selectObj"; name: "check"; size: 44; visible: false; anchors { right: parent.right; top: parent.top } }
                Badge { objectName: "mountObj"; key: "CAPTAIN.SKIN_WORN"; color: Theme.good; visible: false; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                Icon { name: "lock"; size: 40; visible: !costume.available; anchors { left: parent.left; top: parent.top; margins: 6 } }
            }
        }
    }
    Button { objectName: "setSkinBtn"; key: "CAPTAIN.SKIN_SET"; primary: true; Layout.alignment: Qt.AlignHCenter }
}
