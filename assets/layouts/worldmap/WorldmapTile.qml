import kit

// One content mode on the world map. Look 0 is locked; 1 to 3 are the open looks of its mode.
CardButton {
    id: tile

    property alias icon: icon.name
    property alias key: label.key
    property int look: 1

    implicitHeight: 200
    padding: Theme.tight
    spacing: 0
    color: look === 3 ? Theme.slate : look === 2 ? Theme.sky : Theme.dusk
    Layout.fillHeight: false

    Icon { id: icon; size: 96; grey: tile.look === 0 || tile.look === 3 }
    Outlined { id: label; size: Theme.smallSize + 2; outlineWidth: 2 }
    Outlined { objectName: "ticketText"; size: Theme.smallSize; color: Theme.gold; visible: text !== "" && tile.look !== 0 }

    overlay: [
        Veil { objectName: "lockInfoText"; visible: tile.look === 0; icon: "lock" },
        Badge { objectName: "eventObj"; key: "WORLDMAP.EVENT"; color: Theme.violet; x: 6; y: 6; visible: false },
        Badge { objectName: "markObj"; key: "WORLDMAP.BONUS_DAY"; color: Theme.green; x: 6; y: 6; visible: false },
        RedDot { objectName: "reddotObj"; visible: false }
    ]
}
