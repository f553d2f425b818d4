import kit

Plate {
    id: toast

    // Plain, mission, achievement, guild boss.
    property int look: 0
    // One that asks to be tapped stays long enough for the player to finish what he is doing and reach it.
    property bool takesTaps: false

    width: 620
    height: Math.max(72, message.implicitHeight + 32)
    color: Qt.alpha(look === 3 ? Qt.darker(Theme.red, 2) : Theme.abyss, 0.94)
    radius: 36
    rim: look === 0 ? Theme.dusk : Theme.brass
    rimWidth: Theme.line
    outline: Theme.outline
    outlineWidth: 2

    // Only a toast that does something when tapped takes taps; the others let them through.
    Tappable { objectName: "tapBtn"; anchors.fill: parent; pressedScale: 1 }
    Icon { name: ["info", "check", "star", "warning"][toast.look]; x: 18; size: 44; anchors.verticalCenter: parent.verticalCenter }
    Body { id: message; objectName: "messageText"; x: 70; width: parent.width - 110; anchors.verticalCenter: parent.verticalCenter }
    Clip {
        objectName: "clip"
        autoPlay: false

        NumberAnimation { target: toast; property: "opacity"; from: 0.3; to: 1; duration: Theme.quick }
        PauseAnimation { duration: toast.takesTaps ? 6000 : 1800 }
        NumberAnimation { target: toast; property: "opacity"; to: 0; duration: Theme.slow }
    }
}
