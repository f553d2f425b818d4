import kit

// Crosses the sky from right to left, beginning `head` of the way along.
Picture {
    id: cloud

    property real head
    property int period
    property real travelled: 0

    x: 720 - (720 + width) * ((head + travelled) % 1)
    height: width / 3
    sprite: "title/cloud"

    NumberAnimation on travelled { running: cloud.visible; loops: Animation.Infinite; from: 0; to: 1; duration: cloud.period }
}
