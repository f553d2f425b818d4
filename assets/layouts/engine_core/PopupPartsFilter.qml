import kit

Dialog {
    titleKey: "ENGINE.PARTS_FILTER"
    frameWidth: 560

    VBox { objectName: "slotParent"; spacing: 0; slot: CheckBox { Layout.fillWidth: true } }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
