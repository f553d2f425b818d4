import kit

// A stand under a banner's hero, moved aside by `shift`.
Icon {
    width: 220
    height: 100
    x: parent.width / 2 + shift - width / 2
    property real shift: 0
}
