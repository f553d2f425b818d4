import kit

// A hollow that holds a value.
Plate {
    color: paper ? Theme.tan : Theme.abyss
    relief: -8
    radius: Theme.radius - 4
    outline: paper ? Theme.leather : Theme.dusk
    outlineWidth: 2
}
