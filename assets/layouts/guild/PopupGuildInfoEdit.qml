import kit

Dialog {
    titleKey: "GUILD.EDIT_INFO"

    SlotGuildInfo { objectName: "slotGuildInfo"; nameEditable: false }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
