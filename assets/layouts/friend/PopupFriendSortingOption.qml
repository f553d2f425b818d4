import kit

Dialog {
    titleKey: "FRIEND.SORT_TITLE"

    ToggleGroup {
        Tab { objectName: "loginAtToggle"; key: "FRIEND.SORT_1" }
        Tab { objectName: "levelToggle"; key: "FRIEND.SORT_2" }
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
