import kit

// Keeps taps and the wheel from what lies beneath.
MouseArea {
    anchors.fill: parent
    onWheel: wheel => wheel.accepted = true
}
