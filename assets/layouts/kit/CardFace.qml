import kit

// The background of a card, in the colours of the surface that it lies on.
Plate {
    property bool selected: false

    color: paper ? Theme.tan : Theme.dusk
    relief: paper ? 4 : 16
    radius: Theme.radius
    lip: paper ? 0 : 4
    outline: selected ? Theme.amber : paper ? Qt.alpha(Theme.leather, 0.7) : Theme.outline
    outlineWidth: selected ? 5 : paper ? 2 : Theme.line
}
