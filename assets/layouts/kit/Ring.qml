import kit

// A gold ring that glows just inside the edge of the place that the code lays it over, marking it. It marks one of a
// row of tabs, where an arrow beside the tab would seem to point at the next one too.
Item {
    id: ring

    // The code reckons with it: it stands round its target, not beside it.
    readonly property bool surrounds: true

    Plate {
        objectName: "pointer"
        anchors { fill: parent; margins: 2 }
        color: "transparent"
        radius: Theme.radius
        outline: Theme.cream
        outlineWidth: 6

        SequentialAnimation on opacity {
            running: ring.visible
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 0.6; duration: 400; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.6; to: 1; duration: 400; easing.type: Easing.InOutSine }
        }
    }
}
