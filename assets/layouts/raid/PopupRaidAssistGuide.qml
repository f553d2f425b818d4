import kit

Dialog {
    titleKey: "RAID.ASSIST_GUIDE_TITLE"

    Icon { name: "icon/people"; size: 120 }
    Body { key: "RAID.ASSIST_GUIDE_DESC" }
    CheckBox { objectName: "notShowTodayToggle"; key: "RAID.NOT_AGAIN" }
}
