import kit

Dialog {
    titleKey: "RAID.SORT_TITLE"

    ToggleGroup {
        objectName: "sortToggles"

        Tab { objectName: "RemainTime"; key: "RAID.SORT_1" }
        Tab { objectName: "Tier"; key: "RAID.SORT_2" }
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
