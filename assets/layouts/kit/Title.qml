import kit

Label {
    size: Theme.titleSize
    outlineWidth: Theme.line + 1
}
