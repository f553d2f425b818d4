import kit

// The tiles of one part of the menu.
GridBox {
    columns: 3
}
