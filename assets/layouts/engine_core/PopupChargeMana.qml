import kit

ChargeDialog {
    titleKey: "ENGINE.MANA_SAFE"

    CostButton { objectName: "useMetalBtn"; key: "ENGINE.CHARGE_USE_METAL"; primary: false; wide: true }
}
