import kit

Dialog {
    titleKey: "COMMON.NOTICE"

    Body { key: "RAID.ASSIST_NO_REWARD" }
    CheckBox { objectName: "notShowTodayToggle"; key: "RAID.NOT_TODAY" }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
