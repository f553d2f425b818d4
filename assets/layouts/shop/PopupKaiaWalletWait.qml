import kit

Dialog {
    titleKey: "WALLET.WAIT_TITLE"
    closable: false

    Icon { name: "clock"; size: 96 }
    Heading { objectName: "textStatus" }
    Button { objectName: "btnClose"; key: "COMMON.CONFIRM"; primary: true }
}
