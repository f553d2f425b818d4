import kit

// One of the layers of the screens, over the whole display.
Item {
    anchors.fill: parent
}
