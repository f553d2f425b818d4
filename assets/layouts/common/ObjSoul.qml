import kit

// A hero's face in an orb. `look` is its base grade less one.
Plate {
    id: soul
    property int size: 88
    property int look: 1
    readonly property color tint: Theme.grades[look + 2]

    implicitWidth: size
    implicitHeight: size
    color: Qt.darker(tint, 1.8)
    relief: -50
    radius: size / 2
    rim: Qt.lighter(tint, 1.25)
    rimWidth: Math.max(3, size / 18)
    outline: Theme.outline
    outlineWidth: 2
    Layout.alignment: Qt.AlignCenter

    Icon { objectName: "thum"; anchors.centerIn: parent; size: soul.size * 0.84; radius: size / 2; fit: Picture.Cover }
    Icon { name: "icon/soul"; size: soul.size * 0.42; x: -size * 0.15; y: -size * 0.12 }
}
