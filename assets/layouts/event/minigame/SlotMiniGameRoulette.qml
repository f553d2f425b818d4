import kit

// The lucky wheel. Sector i sits 45 * i degrees clockwise from the pointer at the top, as the code's angles expect.
VBox {
    objectName: "Roulette"
    anchors.fill: parent
    spacing: Theme.gap

    Group {
        implicitHeight: 540
        Layout.fillWidth: true

        Item {
            id: wheel
            objectName: "wheel"
            width: 500
            height: 500
            anchors.centerIn: parent

            Plate { anchors.fill: parent; radius: width / 2; color: Theme.violet; outline: Theme.brass; outlineWidth: 10; relief: 20 }
            Repeater {
                model: 8
                Rectangle {
                    width: 4
                    height: 236
                    color: Theme.brass
                    x: wheel.width / 2 - 2
                    y: wheel.height / 2 - height
                    transformOrigin: Item.Bottom
                    rotation: 45 * index + 22.5
                }
            }
            Item {
                objectName: "sectors"
                anchors.fill: parent

                Repeater {
                    model: 8
                    Item {
                        readonly property real angle: Math.PI / 4 * index
                        objectName: index
                        width: 110
                        height: 110
                        x: wheel.width / 2 + 165 * Math.sin(angle) - width / 2
                        y: wheel.height / 2 - 165 * Math.cos(angle) - height / 2
                        rotation: 45 * index

                        Icon { objectName: "iconImage"; size: 76; anchors.horizontalCenter: parent.horizontalCenter }
                        Outlined { objectName: "amountText"; size: Theme.smallSize; hug: true; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                    }
                }
            }
            Plate { width: 90; height: 90; radius: 45; anchors.centerIn: parent; color: Theme.brass; outline: Theme.outline; outlineWidth: 3 }
        }
        Icon { name: "arrow_down"; size: 64; color: Theme.red; anchors.horizontalCenter: parent.horizontalCenter; y: wheel.y - 30 }
    }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.gap

        MiniGameTicketButton { objectName: "onceBtn"; key: "EVENT.MINIGAME_SPIN"; count: "1"; implicitWidth: 200 }
        MiniGameTicketButton { objectName: "multiBtn"; key: "EVENT.MINIGAME_SPIN_TEN"; count: "10"; implicitWidth: 200 }
        // Looks: 0 auto play can start, 1 no ticket left, 2 auto play is on.
        MiniGameTicketButton {
            property int look: 0

            objectName: "autoBtn"
            count: "1"
            implicitWidth: 200
            color: look === 2 ? Theme.violet : Theme.sky
            available: look !== 1
            primary: false
        }
    }
}
