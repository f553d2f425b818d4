import kit

// The star machine: three wheels of stars behind glass. A draw spins them and rings the bell; "machineAnim" ends
// when it is over.
VBox {
    objectName: "StarMachine"
    anchors.fill: parent
    spacing: Theme.gap

    Group {
        implicitHeight: 540
        Layout.fillWidth: true

        Item {
            id: machine
            width: 440
            height: 480
            anchors.centerIn: parent

            property real spin: 0

            Plate { anchors.fill: parent; radius: 50; color: Theme.dusk; relief: 30; outline: Theme.brass; outlineWidth: 8 }
            Plate { x: 40; y: 60; width: 360; height: 200; radius: 24; color: Theme.night; relief: -40; outline: Theme.outline; outlineWidth: Theme.line }
            // Each wheel turns a whole number of times, the next one half as much again as the one before, so that all
            // stop with a star at the middle of their windows; three stars a window apart keep a wheel full as it turns.
            Row {
                objectName: "reels"
                x: 60; y: 90
                spacing: 20
                Repeater {
                    model: 3
                    Item {
                        id: reel
                        readonly property real turn: (machine.spin * (1 + index * 0.5) + 0.5) % 1
                        readonly property color tint: [Theme.gold, Theme.magic, Theme.red][index]
                        objectName: index
                        width: 93
                        height: 140
                        clip: true
                        Plate { anchors.fill: parent; radius: 14; color: Theme.cream; relief: 20 }
                        Repeater {
                            model: 3
                            Icon {
                                objectName: index === 1 ? "face" : ""
                                name: "star"
                                size: 80
                                color: reel.tint
                                x: 6
                                y: (reel.height - height) / 2 + (reel.turn - 0.5 + index - 1) * reel.height
                            }
                        }
                    }
                }
            }
            Plate { x: 120; y: 300; width: 200; height: 110; radius: 55; color: Theme.brass; relief: 40; outline: Theme.outline; outlineWidth: Theme.line }
            Icon { id: bell; name: "icon/star"; size: 80; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter; y: 315 }
            Clip {
                objectName: "machineAnim"
                autoPlay: false
                NumberAnimation { target: machine; property: "spin"; from: 0; to: 4; duration: 1200; easing.type: Easing.OutCubic }
                NumberAnimation { target: bell; property: "scale"; from: 1; to: 1.4; duration: 160 }
                NumberAnimation { target: bell; property: "scale"; from: 1.4; to: 1; duration: 220; easing.type: Easing.OutBack }
            }
        }
        IconButton { objectName: "infoBtn"; icon: "info"; size: 64; anchors { right: parent.right; top: parent.top } }
    }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.margin

        MiniGameTicketButton { objectName: "onceBtn"; key: "EVENT.MINIGAME_DRAW"; count: "1" }
        MiniGameTicketButton { objectName: "multiBtn"; key: "EVENT.MINIGAME_DRAW_TEN"; count: "10" }
    }
}
