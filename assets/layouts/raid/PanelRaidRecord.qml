import kit

// Every raid the player has fought in, newest first.
VBox {
    anchors.fill: parent

    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        List { objectName: "scroll"; anchors.fill: parent; slot: SlotRaidRecord {} }
        Body { objectName: "emptyObj"; key: "RAID.NO_RECORD"; anchors.centerIn: parent; width: parent.width }
    }
}
