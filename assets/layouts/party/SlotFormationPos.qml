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

    readonly property color frameColor: attribute < 0 ? Theme.slate : Theme.elements[attribute] || Theme.violet

    // The frame and the portrait of an item slot, without the count, the marks and the tap that a position never has.
    Plate {
        anchors.fill: parent
        color: Qt.darker(position.frameColor, 1.55)
        relief: -50
        radius: position.size * 0.18
        rim: position.frameColor
        rimWidth: 4
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    Icon {
        objectName: "thumbnail"
        anchors.centerIn: parent
        size: position.size - 14
        radius: position.size * 0.18 - 7
        fit: Picture.Cover
    }
    Icon { visible: position.blind; name: "icon/question"; anchors.centerIn: parent; size: position.size / 2 }
    Outlined { objectName: "slotIdText"; x: 6; y: 2; width: 20; size: Theme.smallSize }
    // Made only for a banned position, which few are: a hidden veil in every position was a fair share of making a
    // formation, and a list of presets shows eighteen.
    Loader { active: position.banned; anchors.fill: parent; sourceComponent: Veil { icon: "party/ban" } }
}
