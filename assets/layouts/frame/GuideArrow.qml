import kit

// Points at its parent from beside it.
Pointer {
    anchors.fill: parent
    z: 10
}
