import kit

Dialog {
    Input { objectName: "descInputText"; Layout.fillWidth: true; limit: 80 }
    Button { objectName: "yesBtn"; key: "COMMON.CONFIRM"; primary: true }
}
