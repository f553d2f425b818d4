import kit

// A tile of the menu.
Tile {
    implicitHeight: 190
    Layout.fillHeight: false
}
