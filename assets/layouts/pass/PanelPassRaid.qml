import kit

// The raid pass on its own, for a screen that hosts it.
VBox {
    PassPanelHead {}
    HBox {
        Icon { name: "clock"; size: 28 }
        Label { key: "PASS.RAID_SEASON_LEFT"; hug: true; size: Theme.smallSize }
        Label { objectName: "timeText"; hug: true; size: Theme.smallSize; color: Theme.gold }
        Spacer {}
    }
    PassColumns {}
    List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotPass {} }
    Button { objectName: "allClearBtn"; key: "PASS.CLAIM_ALL"; primary: true; implicitWidth: 320 }
}
