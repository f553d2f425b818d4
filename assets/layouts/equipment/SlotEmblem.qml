import kit

// `look` is the element. It is grey while not `available`.
Tappable {
    id: emblem

    property int size: Theme.slotSize
    property int look: 0

    implicitWidth: size
    implicitHeight: size

    Icon { name: "emblem/emblem_" + emblem.look; size: emblem.size; grey: !emblem.available; opacity: emblem.available ? 1 : 0.5 }
    Badge { objectName: "reinforceText"; visible: false; color: Theme.violet; anchors { right: parent.right; bottom: parent.bottom } }
}
