import kit

// Makes anything a button.
MouseArea {
    id: area

    readonly property bool down: pressed
    property bool redDot: false
    // The look of a button that would refuse. It still reports its clicks.
    property bool available: true
    property bool lacking: false
    property string sound: "Button"
    property real pressedScale: 0.95

    signal tapped

    scale: containsPress ? pressedScale : 1
    Layout.alignment: Qt.AlignCenter
    onPressedChanged: Host.notify(area, pressed ? "press" : "release")
    onClicked: {
        if (!Host.isUnderPointer(area))
            return
        Host.playSound(sound)
        tapped()
        Host.notify(area, "click")
    }

    Loader {
        active: area.redDot
        anchors.fill: parent
        z: 1
        sourceComponent: Item { RedDot {} }
    }
}
