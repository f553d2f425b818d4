import kit

// Texts around a target, for the tests of what a player takes for a fault.
Item {
    anchors.fill: parent

    Label { objectName: "count"; x: 40; y: 40; width: 640; height: 60 }
    // Unnamed, as most texts are.
    Label { text: "Token shop"; x: 260; y: 500; width: 200; height: 40 }
    Item { objectName: "target"; x: 260; y: 560; width: 200; height: 100 }
}
