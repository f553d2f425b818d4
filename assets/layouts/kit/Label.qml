import kit

// One line of text, which shrinks to fit. In a box it takes the free width, unless it is told to `hug` its text.
Lettering {
    property bool hug: false

    family: Theme.font
    size: Theme.bodySize
    minSize: Math.min(size, Theme.leastSize)
    color: paper && outlineWidth === 0 ? Theme.ink : Theme.cream
    outline: Theme.outline
    darken: paper && outlineWidth === 0
    Layout.fillWidth: true
    Layout.maximumWidth: hug ? Math.max(implicitWidth, Layout.preferredWidth) : 4000
    Layout.alignment: Qt.AlignCenter
}
