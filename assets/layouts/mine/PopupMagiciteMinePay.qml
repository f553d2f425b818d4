import kit
import "../widgets"

// More mine tickets: one for an advert, or one for diamonds.
Dialog {
    titleKey: "MAGICITEMINE.TICKET_BUY_TITLE"

    HBox {
        Spacer {}
        UIObjEnum { objectName: "cashEnum"; implicitWidth: 220 }
    }
    Body { key: "MAGICITEMINE.TICKET_BUY" }
    HBox {
        VBox {
            Layout.fillWidth: true
            Button { objectName: "advBtn"; key: "MAGICITEMINE.TICKET_BUY_ADV"; icon: "ad"; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "advCountText" }
        }
        VBox {
            Layout.fillWidth: true
            CostButton { objectName: "buyBtn"; key: "MAGICITEMINE.TICKET_BUY_CASH"; Layout.alignment: Qt.AlignHCenter }
            Label { objectName: "buyCountText" }
        }
    }
    Button { objectName: "cancelBtn"; key: "COMMON.CANCEL"; Layout.alignment: Qt.AlignHCenter }
}
