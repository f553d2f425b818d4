import kit

Dialog {
    titleKey: "GUILD.MY_REQUESTS"
    frameHeight: 820

    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        List { objectName: "requestScroll"; anchors.fill: parent; spacing: Theme.tight; slot: GuildRequestSlot {} }
        Body { objectName: "emptyObj"; key: "GUILD.NO_REQUEST"; anchors.centerIn: parent; width: parent.width }
    }
}
