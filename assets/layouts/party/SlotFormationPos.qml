import kit

// `attribute` is the hero's element, or -1 without a hero.
Item {
    id: position
    property int size: 84
    property int attribute: -1
    property bool blind: false
    property bool banned: false
    implicitWidth: size
    implicitHeight: size

    ItemSlot {
        objectName: "thumbnail"
        size: position.size
        portrait: true
        tappable: false
        color: position.attribute < 0 ? Theme.slate : Theme.elements[position.attribute] || Theme.violet
    }
    Icon { visible: position.blind; name: "icon/question"; anchors.centerIn: parent; size: position.size / 2 }
    Outlined { objectName: "slotIdText"; x: 6; y: 2; width: 20; size: Theme.smallSize }
    // Made only for a banned position, which few are: a hidden veil in every position was a fair share of making a
    // formation, and a list of presets shows eighteen.
    Loader { active: position.banned; anchors.fill: parent; sourceComponent: Veil { icon: "party/ban" } }
}
