import kit

Range {
    id: bar

    property color color: Theme.green
    // The right end of a bar that runs from `color` at the left.
    property color endColor: color
    property alias text: label.text
    // Off for a bar that lies over another.
    property alias hasTrough: trough.visible

    implicitWidth: 200
    implicitHeight: 32

    Plate {
        id: trough
        anchors.fill: parent
        color: Theme.abyss
        radius: height / 2
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    // Uncovered rather than resized, so that a moving bar is not painted anew.
    Item {
        x: Theme.line
        y: Theme.line
        width: Math.round(level.width * bar.share)
        height: level.height
        clip: true

        Plate {
            id: level
            width: bar.width - 2 * Theme.line
            height: bar.height - 2 * Theme.line
            color: bar.color
            endColor: bar.endColor
            radius: height / 2
            relief: 30
            gloss: true
        }
    }
    Outlined { id: label; anchors.centerIn: parent; width: parent.width; size: Theme.smallSize }
}
