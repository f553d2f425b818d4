import kit

// A golden frame and a tick over its parent.
Plate {
    anchors.fill: parent
    visible: false
    color: "transparent"
    radius: 20
    outline: Theme.gold
    outlineWidth: 6

    Icon { name: "check"; size: 44; anchors { top: parent.top; right: parent.right } }
}
