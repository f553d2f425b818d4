import kit

Dialog {
    titleKey: "STORE.FIRST_PURCHASE_TITLE"

    Body { key: "STORE.FIRST_PURCHASE_DESC" }
    Button { objectName: "shopBtn"; primary: true }
}
