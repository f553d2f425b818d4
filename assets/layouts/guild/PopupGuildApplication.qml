import kit

Dialog {
    titleKey: "GUILD.APPLICATION_TAB"
    frameHeight: 900

    List { objectName: "applicationScroll"; Layout.fillHeight: true; emptyKey: "GUILD.NO_APPLICATION"; spacing: Theme.tight; slot: SlotGuildApplicationList {} }
}
