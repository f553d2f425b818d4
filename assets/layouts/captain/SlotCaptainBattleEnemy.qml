import kit

// The enemies of one battle: the boss, larger, and up to four others.
Item {
    HBox {
        anchors.centerIn: parent
        spacing: Theme.gap
        Layout.fillWidth: false

        ItemSlot { objectName: "boss"; size: 132; portrait: true; tappable: false; color: Theme.red }
        GridBox {
            objectName: "monsters"
            columns: 2
            columnSpacing: Theme.tight
            rowSpacing: Theme.tight

            ItemSlot { objectName: "monster0"; size: 80; portrait: true; tappable: false; color: Theme.slate }
            ItemSlot { objectName: "monster1"; size: 80; portrait: true; tappable: false; color: Theme.slate }
            ItemSlot { objectName: "monster2"; size: 80; portrait: true; tappable: false; color: Theme.slate }
            ItemSlot { objectName: "monster3"; size: 80; portrait: true; tappable: false; color: Theme.slate }
        }
    }
}
