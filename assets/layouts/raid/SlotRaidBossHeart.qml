import kit

// One heart of a raid boss. Looks: empty, broken, intact.
Item {
    id: heart

    property int look: 2
    property int size: 44

    implicitWidth: size
    implicitHeight: size

    Icon { name: "icon/heart"; size: heart.size; grey: heart.look !== 2; opacity: [0.25, 0.6, 1][heart.look] }
    Burst { objectName: "breakEffect"; anchors.centerIn: parent; visible: false }
}
