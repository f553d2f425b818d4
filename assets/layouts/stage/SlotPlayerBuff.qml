import kit

// One of the player's buffs, with its time left.
Card {
    id: slot

    // Which buff it is, from 0.
    property int look: 0

    row: true
    padding: Theme.gap

    ItemSlot { icon: "mainbuff/image_mainbuff_" + (slot.look + 1); size: 100; grade: duration.look === 1 ? 0 : 4; tappable: false }
    VBox {
        spacing: 2
        Heading { objectName: "titleText"; align: Qt.AlignLeft }
        Caption { objectName: "descText"; align: Qt.AlignLeft }
        HBox {
            spacing: Theme.tight
            Icon { name: "clock"; size: 28 }
            Label {
                id: duration
                // Running, ended, or running since a return to base.
                property int look: 1
                objectName: "durationText"
                align: Qt.AlignLeft
                color: [Theme.good, Theme.faintInk, Theme.magic][look]
            }
        }
    }
    VBox {
        spacing: 0
        Layout.fillWidth: false
        SmallButton { objectName: "advBtn"; icon: "ad"; primary: true; available: !rest.text; implicitWidth: 150 }
        Caption { id: rest; objectName: "advTimeText"; wrap: false; visible: text !== "" }
    }
}
