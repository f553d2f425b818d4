import kit

Button {
    implicitHeight: Theme.tapSize
    size: Theme.bodySize - 2
}
