import kit

Dialog {
    titleKey: "ARENA.PROMOTED"
    acknowledged: true

    HBox {
        Layout.fillWidth: false

        Icon { objectName: "prevLeagueIcon"; size: 130; grey: true }
        Icon { name: "arrow"; size: 56 }
        Icon { objectName: "curLeagueIcon"; size: 170; PopIn {} }
    }
    Title { objectName: "curLeagueNameText" }
}
