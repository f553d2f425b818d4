import kit

Label {
    size: Theme.headingSize
    outlineWidth: paper ? 0 : Theme.line
}
