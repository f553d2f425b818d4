import kit

Dialog {
    titleKey: "COMMON.RENAME_TITLE"

    Body { objectName: "descMsg"; Layout.minimumHeight: 70 }
    Input { objectName: "inputField" }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
