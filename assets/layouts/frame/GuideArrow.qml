import kit

// Points down at the middle of its parent.
Item {
    anchors.centerIn: parent
    z: 10

    Bob {
        reach: 16
        period: 800

        Icon { name: "pointer"; size: 72; x: -36; y: -84 }
    }
}
