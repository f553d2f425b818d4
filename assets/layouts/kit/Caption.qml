import kit

Label {
    wrap: true
    size: Theme.smallSize
    color: paper ? Theme.faintInk : Theme.mist
}
