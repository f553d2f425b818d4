import kit

// Buttons that stay folded away until they are asked for, so that the battle remains in view.
Plate {
    id: drawer

    default property alias items: shelf.data
    property bool open: false
    readonly property bool hasNews: Array.from(shelf.children).some(entry => entry.visible && entry.redDot)

    width: shelf.width + 2 * shelf.x
    height: shelf.height + 2 * shelf.y + Theme.gap
    color: Qt.alpha(Theme.abyss, 0.94)
    radius: Theme.radius + 6
    rim: Theme.brass
    rimWidth: Theme.line
    outline: Theme.outline
    outlineWidth: 2
    // Not hidden, for its buttons have to know whether they show.
    opacity: open ? 1 : 0
    enabled: open
    onVisibleChanged: open = false

    Component.onCompleted: {
        for (const entry of Array.from(shelf.children))
            entry.tapped.connect(() => drawer.open = false)
    }

    children: [
        Blocker {},
        Shelf { id: shelf; x: 30; y: 18; perRow: 4; columnSpacing: 44; rowSpacing: 28 }
    ]
}
