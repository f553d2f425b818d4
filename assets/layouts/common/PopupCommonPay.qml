import kit
import "../multi_pay"
import "../widgets"

Dialog {
    titleKey: "COMMON.NOTICE"

    Body { objectName: "messageText"; size: Theme.headingSize; Layout.minimumHeight: 120 }
    Caption { objectName: "chanceText"; size: Theme.bodySize }
    Balance { UIObjEnum { objectName: "objEnum" } }
    CostButton { objectName: "confirmBtn"; key: "COMMON.CONFIRM" }
}
