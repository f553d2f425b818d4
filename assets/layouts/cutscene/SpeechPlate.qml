import kit

// The parchment that a character's words stand on.
Plate {
    readonly property string surface: "paper"

    color: Theme.parchment
    relief: 4
    radius: 28
    lip: 5
    rim: Theme.brass
    rimWidth: 6
    outline: Theme.outline
    outlineWidth: Theme.line
}
