import kit

// From `color2` at the bottom to `color1` at the top; at an `angle` of 90, from the left to the right.
Item {
    id: box

    property color color1: "white"
    property color color2: "white"
    property real angle: 0
    // Whether the angle is that of a square which is then stretched to fit, so that 45 runs from corner to corner.
    property bool ignoreRatio: true

    clip: true

    // A square turned by the angle, twice as large as it shows so that it leaves no corner bare.
    Rectangle {
        id: square

        readonly property real radians: box.angle * Math.PI / 180

        anchors.centerIn: parent
        width: 2 * box.height
        height: width
        gradient: Gradient {
            GradientStop { position: 0.25; color: box.color1 }
            GradientStop { position: 0.75; color: box.color2 }
        }
        transform: [
            Rotation {
                origin { x: box.height; y: box.height }
                angle: box.ignoreRatio ? box.angle
                     : Math.atan2(Math.sin(square.radians) * box.width, Math.cos(square.radians) * box.height) * 180 / Math.PI
            },
            Scale { origin.x: box.height; xScale: box.width / Math.max(1, box.height) }
        ]
    }
}
