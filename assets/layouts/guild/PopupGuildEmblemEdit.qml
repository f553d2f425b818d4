import kit

Dialog {
    titleKey: "GUILD.EMBLEM_EDIT"

    SlotGuildEmblem { objectName: "slotGuildEmblem" }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
