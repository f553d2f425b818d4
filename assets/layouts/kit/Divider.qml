import kit

Rectangle {
    implicitHeight: 2
    color: Theme.onPaper(parent) ? Theme.leather : Theme.mist
    opacity: 0.35
    Layout.fillWidth: true
}
