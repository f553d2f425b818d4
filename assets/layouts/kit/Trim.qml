import kit

// A brass-edged board across the screen, whose sides lie beyond it.
Plate {
    x: -12
    width: parent.width + 24
    color: Theme.night
    relief: 30
    radius: 36
    rim: Theme.brass
    rimWidth: 5
    outline: Theme.outline
    outlineWidth: Theme.line

    Blocker {}
}
