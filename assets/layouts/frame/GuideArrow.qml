import kit

// Points down at its parent.
Item {
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
    z: 10

    Bob {
        reach: 16
        period: 800

        Icon { name: "pointer"; size: 72; x: -36; y: -56 }
    }
}
