import kit
import "../widgets"

Dialog {
    titleKey: "COMMON.NOTICE"

    Body { objectName: "messageText"; size: Theme.headingSize; Layout.minimumHeight: 120 }
    Caption { objectName: "chanceText"; size: Theme.bodySize }
    HBox {
        Caption { key: "PAY.BALANCE"; hug: true; size: Theme.bodySize }
        UIObjEnum { objectName: "objEnum" }
    }
    CostButton { objectName: "confirmBtn"; key: "COMMON.CONFIRM" }
}
