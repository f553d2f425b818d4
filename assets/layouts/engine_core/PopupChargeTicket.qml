import kit

ChargeDialog {
    titleKey: "ENGINE.CHARGE_TICKET"
    descKey: "ENGINE.CHARGE_TICKET_INFO"
    timed: false
}
