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
            Row {
                x: 60; y: 90
                spacing: 20
                Repeater {
                    model: 3
                    Item {
                        width: 93
                        height: 140
                        clip: true
                        Plate { anchors.fill: parent; radius: 14; color: Theme.cream; relief: 20 }
                        Icon {
                            name: "star"
                            size: 80
                            color: [Theme.gold, Theme.magic, Theme.red][index]
                            x: 6
                            y: 30 + ((machine.spin * (1 + index * 0.4)) % 1) * 140 - 70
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
