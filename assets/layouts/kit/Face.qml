import kit

// The raised, glossy body of a button.
Plate {
    anchors.fill: parent
    radius: Theme.radius
    relief: 22
    lip: 6
    gloss: true
    outline: Theme.outline
    outlineWidth: Theme.line
}
