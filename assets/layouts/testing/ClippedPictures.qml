import kit

// A short box over a black ground that clips a column of pictures, most of which lie on the canvas but out of its
// sight, for the tests of what is drawn.
Item {
    width: 720
    height: 1280

    Rectangle { anchors.fill: parent; color: "black" }
    Item {
        y: 100
        width: 720
        height: 200
        clip: true

        Column {
            objectName: "column"

            Repeater {
                model: 8
                Picture { objectName: "picture" + index; sprite: "ui/sky"; width: 100 + index; height: 100 + index }
            }
        }
    }
}
