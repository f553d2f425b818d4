import kit

// `look` is the element.
Tappable {
    id: circle

    property int look: 0
    property int size: 96
    readonly property color tint: Theme.elements[look] ?? Theme.slate

    implicitWidth: size
    implicitHeight: size

    Plate {
        anchors.fill: parent
        color: Qt.darker(circle.tint, 1.5)
        radius: width / 2
        rim: circle.tint
        rimWidth: 5
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    Icon { objectName: "thumImg"; anchors.centerIn: parent; size: circle.size - 16; radius: size / 2; fit: Picture.Cover }
}
