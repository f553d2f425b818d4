import kit

Dialog {
    titleKey: "GUILD.SEARCH"
    frameHeight: 1000

    HBox {
        Input { objectName: "inputField"; Layout.fillWidth: true }
        IconButton { objectName: "searchBtn"; icon: "search" }
    }
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        List { objectName: "scroll"; anchors.fill: parent; spacing: Theme.tight; slot: SlotGuildList {} }
        Body { objectName: "emptyObj"; key: "GUILD.SEARCH_EMPTY"; anchors.centerIn: parent; width: parent.width }
    }
}
