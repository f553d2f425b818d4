import kit

// Pictures over a black ground inside an item that is wholly transparent, for the tests of what is drawn.
Item {
    width: 720
    height: 1280

    Rectangle { anchors.fill: parent; color: "black" }
    Item {
        objectName: "holder"
        opacity: 0

        Row {
            Repeater {
                model: 3
                Picture { objectName: "picture" + index; sprite: "ui/sky"; width: 100 + index; height: 100 + index }
            }
        }
    }
}
