import kit

Dialog {
    titleKey: "GUILD.NAME_CHANGE"

    Body { key: "GUILD.NAME_CHANGE_DESC" }
    Input { objectName: "guildNameInput"; Layout.fillWidth: true; limit: 12 }
    Button { objectName: "changeBtn"; key: "GUILD.CHANGE"; primary: true }
}
