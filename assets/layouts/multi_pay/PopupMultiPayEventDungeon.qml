import kit
import "../widgets"

Dialog {
    titleKey: "PAY.SWEEP_TITLE"

    Body { key: "PAY.SWEEP_DESC" }
    CountPicker {}
    Balance { UIObjEnum { objectName: "objEnum" } }
    CostButton { objectName: "confirmBtn"; key: "PAY.SWEEP_TITLE" }
}
