import kit

// The raised, glossy body of a button, of the theme's radius and outline.
ThemedPlate {
    anchors.fill: parent
    relief: 22
    lip: 6
    gloss: true
}
