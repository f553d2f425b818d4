import kit

Dialog {
    titleKey: "RETURN.INFO_TITLE_2"
    closable: false

    Heading { objectName: "levelText"; color: Theme.gold }
    Body { objectName: "descText" }
    SlotReturnInfo { objectName: "returnInfo" }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
