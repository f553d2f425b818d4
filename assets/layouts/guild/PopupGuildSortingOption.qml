import kit

Dialog {
    titleKey: "GUILD.SORT_TITLE"

    // One choice a line, and one at a time.
    VBox {
        objectName: "toggleList"

        property Item currentToggle: null

        Tab { objectName: "sort1"; key: "GUILD.SORT_1" }
        Tab { objectName: "sort2"; key: "GUILD.SORT_2" }
        Tab { objectName: "sort3"; key: "GUILD.SORT_3" }
        Tab { objectName: "sort4"; key: "GUILD.SORT_4" }
        Tab { objectName: "sort5"; key: "GUILD.SORT_5" }
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
