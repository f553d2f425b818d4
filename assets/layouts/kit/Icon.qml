import kit

// A sprite of `size` pixels: by `name`, "atlas/name" or a name of the atlas "ui", or by `sprite`.
Picture {
    size: 48
    Layout.alignment: Qt.AlignCenter
}
