import kit

// Sits on its parent's top right corner.
Icon {
    name: "red_dot"
    size: 28
    z: 1
    anchors { top: parent.top; right: parent.right; margins: -4 }
}
