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
    // Made when it is first wanted, since most buttons never show one. Just under what the button itself lays at 1.
    property Item dot: null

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

    // Handlers rather than a function: a function is an object of the script engine in every button. A dot that the
    // layout gives is written after this handler is in place, so it runs for it too, and no button needs a handler of
    // its completion.
    onRedDotChanged: {
        if (redDot && !dot)
            dot = Qt.createComponent("RedDot.qml").createObject(area, { z: 0.99 })
        if (dot)
            dot.visible = redDot
    }
}
