import kit
import "../reward"

Dialog {
    titleKey: "STORE.FIRST_PURCHASE_TITLE"

    Body { key: "STORE.FIRST_PURCHASE_DESC" }
    VBox {
        objectName: "days"
        spacing: Theme.tight

        Repeater {
            model: 3

            // Looks: 0 claimable, 1 not yet, 2 claimed.
            Card {
                id: day
                property int look: 1
                objectName: index
                row: true
                padding: Theme.tight + 2
                selected: look === 0

                Label { key: "STORE.FIRST_PURCHASE_DAY_" + (index + 1); implicitWidth: 120; align: Qt.AlignLeft }
                HBox {
                    objectName: "rewards"
                    Repeater { model: 3; SlotResultRewardBtn { objectName: index; size: 96 } }
                }
                Spacer {}
                Icon { name: day.look === 2 ? "check" : day.look === 0 ? "gift" : "clock"; size: 48 }
            }
        }
    }
    HBox {
        Layout.fillWidth: false

        Button { objectName: "repeatBtn"; key: "STORE.REPEAT_PURCHASE" }
        Button { objectName: "purchaseBtn"; key: "STORE.SHORTCUT_TO_STORE"; primary: true }
        Button { objectName: "rewardBtn"; key: "STORE.FIRST_PURCHASE_REWARD"; primary: true }
    }
}
