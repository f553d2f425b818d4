import kit

Dialog {
    titleKey: "COMMON.NOTICE"
    closable: false

    Icon { name: "warning"; size: 80 }
    Body { objectName: "messageText"; size: Theme.headingSize; Layout.minimumHeight: 90 }
    Button { objectName: "yesBtn"; key: "COMMON.CONFIRM"; primary: true }
}
