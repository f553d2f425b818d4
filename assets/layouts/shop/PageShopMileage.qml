import kit
import "../widgets"

Page {
    titleKey: "INAPP.MILEAGE_SHOP"
    header: UIObjEnum { objectName: "mileageEnum"; implicitWidth: 170 }

    Scroll {
        Layout.fillHeight: true

        VBox {
            objectName: "groups"
            slot: VBox {
                objectName: "group"
                Section { objectName: "titleText" }
                Shelf { objectName: "grid"; perRow: 3; slot: SlotShopToken { objectName: "item" } }
            }
        }
        Card {
            objectName: "emptyObj"
            padding: 2 * Theme.margin
            Body { key: "INAPP.EMPTY" }
        }
    }
    Button { objectName: "rouletteBtn"; key: "MILEAGE_ROULETTE.TITLE"; icon: "resultreward/icon_resultitem_1300"; primary: true; wide: true }
}
