import kit

// A feature's button in a menu: its picture over its name.
CardButton {
    id: tile

    property alias icon: icon.name
    property alias key: label.key
    // Locked, or open.
    property int look: 1

    implicitWidth: 140
    padding: Theme.tight + 2
    spacing: 0
    Layout.fillHeight: true

    Spacer {}
    Icon { id: icon; size: 72; grey: tile.look === 0 }
    Outlined { id: label; size: Theme.smallSize + 2; outlineWidth: 2; color: tile.look === 0 ? Theme.mist : Theme.cream }
    Spacer {}

    overlay: Icon { name: "lock"; size: 34; x: 8; y: 8; visible: tile.look === 0 }
}
