import kit

// A whole-screen layout over a darkened game. The backdrop is the button "dimBtn".
Item {
    property alias dim: backdrop.color
    readonly property Item dimButton: dimmer
    // Just come, perhaps as the popup before it closed: a tap on the backdrop was aimed at what stood there before.
    property bool settling: false
    // Off for a popup that only its own button closes.
    property bool backdropCloses: true

    anchors.fill: parent

    Blocker {}
    Backdrop { id: backdrop; anchors.fill: parent; color: Theme.dim }
    Tappable { id: dimmer; objectName: "dimBtn"; anchors.fill: parent; pressedScale: 1; sound: "Close"; enabled: backdropCloses && !settling }
}
