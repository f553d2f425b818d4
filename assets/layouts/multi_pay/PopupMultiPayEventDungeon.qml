import kit
import "../widgets"

Dialog {
    titleKey: "PAY.SWEEP_TITLE"

    Body { key: "PAY.SWEEP_DESC" }
    CountPicker {}
    HBox {
        Caption { key: "PAY.BALANCE"; hug: true; size: Theme.bodySize }
        UIObjEnum { objectName: "objEnum" }
    }
    CostButton { objectName: "confirmBtn"; key: "PAY.SWEEP_TITLE" }
}
