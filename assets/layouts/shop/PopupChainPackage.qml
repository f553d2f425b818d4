import kit
import "../reward"

Dialog {
    Heading { objectName: "titleText" }
    VBox {
        objectName: "steps"
        spacing: Theme.tight

        slot: Card {
            objectName: "step"
            padding: Theme.tight + 2

            HBox {
                Outlined { objectName: "nameText"; align: Qt.AlignLeft }
                HBox {
                    objectName: "remainTimeObj"
                    Layout.fillWidth: false
                    Icon { name: "clock"; size: 30 }
                    Label { objectName: "remainTimeText"; hug: true; size: Theme.smallSize }
                }
            }
            HBox {
                HBox {
                    objectName: "rewards"
                    Layout.fillWidth: false
                    Repeater { model: 3; SlotResultRewardBtn { objectName: index; size: 96 } }
                }
                Spacer {}
                VBox {
                    Layout.fillWidth: false
                    spacing: 2

                    Label { objectName: "buyCountText"; size: Theme.smallSize; color: Theme.sky }
                    CostButton {
                        objectName: "buyBtn"
                        key: "COMMON.PURCHASE"
                        implicitWidth: 210
                        Icon { objectName: "imgRedDia"; size: 30; x: 20; y: parent.height - 48 }
                    }
                }
            }
        }
    }
}
