import kit

ChargeDialog {
    titleKey: "ENGINE.METAL_SAFE"

    Button { objectName: "ticketBtn"; key: "ENGINE.CHARGE_TICKET"; icon: "icon/ticket"; size: Theme.bodySize; wide: true; implicitHeight: 100 }
}
