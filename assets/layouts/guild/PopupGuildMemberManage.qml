import kit

// What the master or a deputy may do to one member.
Dialog {
    titleKey: "GUILD.MANAGE_TITLE"

    SlotGuildMemberList { objectName: "slotGuildMemberList"; Layout.fillWidth: true }
    Button { objectName: "promoteBtn"; key: "GUILD.PROMOTE"; color: Theme.sky }
    Button { objectName: "successionBtn"; key: "GUILD.DELEGATE"; color: Theme.amber }
    Button { objectName: "deportBtn"; key: "GUILD.DEPORT"; color: Theme.red }
}
