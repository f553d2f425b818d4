import kit
import "../reward"

Dialog {
    titleKey: "MILEAGE_ROULETTE.TITLE"

    Group {
        implicitHeight: 470
        Layout.fillWidth: true

        Item {
            id: wheel
            objectName: "wheel"
            width: 440
            height: 440
            anchors.centerIn: parent

            Plate { anchors.fill: parent; radius: width / 2; color: Theme.dusk; rim: Theme.brass; rimWidth: 8; outline: Theme.outline; outlineWidth: Theme.line }
            Repeater {
                model: 8
                Rectangle {
                    width: 4; height: 200; color: Qt.alpha(Theme.brass, 0.6)
                    x: wheel.width / 2 - 2; y: 20
                    transform: Rotation { origin.x: 2; origin.y: 200; angle: 22.5 - 45 * index }
                }
            }
            Item {
                objectName: "sectors"
                anchors.fill: parent

                // Sector i sits 45 i degrees clockwise from the pointer at the top, as the wheel's angles expect, and
                // faces outwards, so that the one at rest stands upright under the pointer.
                Repeater {
                    model: 8
                    Item {
                        anchors.fill: parent
                        rotation: 45 * index

                        SlotResultReward { objectName: index; size: 84; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 } }
                    }
                }
            }
            Icon { name: "star"; size: 64; anchors.centerIn: parent }
        }
        Icon { name: "arrow_down"; size: 56; color: Theme.gold; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -6 } }
    }
    HBox {
        Layout.fillWidth: false
        Label { objectName: "countText"; hug: true }
        SmallButton { objectName: "rateBtn"; key: "GACHA.CHANCES"; icon: "info"; color: Theme.dusk }
    }
    HBox {
        CostButton { objectName: "confirmBtn"; key: "MILEAGE_ROULETTE.SPIN_ONE" }
        CostButton { objectName: "multiBtn"; key: "MILEAGE_ROULETTE.SPIN_TEN" }
    }
}
