import kit

// The opponents on offer.
VBox {
    objectName: "seedPanel"
    anchors.fill: parent

    HBox {
        Icon { name: "icon/swords"; size: 34 }
        Label { key: "ARENA.MY_POWER"; hug: true }
        Label { objectName: "myBattlePowerText"; align: Qt.AlignLeft; color: Theme.gold }
        Caption { key: "ARENA.SKIP_BATTLE"; hug: true }
        Switch { objectName: "skipToggle" }
    }
    VBox {
        PopIn { objectName: "refreshEffect"; autoPlay: false; from: 0.9 }
        VBox {
            objectName: "seeds"

            SlotArenaSeed { objectName: "0" }
            SlotArenaSeed { objectName: "1" }
            SlotArenaSeed { objectName: "2" }
        }
    }
    HBox {
        Caption { objectName: "refreshTimeText"; align: Qt.AlignRight }
        SmallButton { objectName: "refreshBtn"; key: "ARENA.REFRESH"; icon: "refresh"; color: Theme.green }
        SmallButton { objectName: "refreshWaitBtn"; key: "ARENA.REFRESH"; icon: "clock"; available: false }
    }
    Spacer {}
}
