import kit

// The player's last battles, one a page.
VBox {
    objectName: "recordPanel"
    anchors.fill: parent

    ToggleGroup {
        Tab { objectName: "attackToggle"; key: "ARENA.ATTACKS"; icon: "icon/swords" }
        Tab { objectName: "defenseToggle"; key: "ARENA.DEFENCES"; icon: "icon/shield" }
    }
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Carousel { objectName: "attackPager"; anchors.fill: parent; dots: false; slot: SlotArenaRecord {} }
        Carousel { objectName: "defensePager"; anchors.fill: parent; dots: false; slot: SlotArenaRecord {} }
        Body { objectName: "emptyText"; key: "ARENA.NO_RECORD"; anchors.centerIn: parent; width: parent.width }
    }
    HBox {
        Layout.fillWidth: false

        IconButton { objectName: "prevBtn"; icon: "arrow"; mirror: true }
        Label { objectName: "counterText"; implicitWidth: 120 }
        IconButton { objectName: "nextBtn"; icon: "arrow" }
    }
}
