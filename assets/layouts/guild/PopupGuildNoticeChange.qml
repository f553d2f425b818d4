import kit

Dialog {
    titleKey: "GUILD.NOTICE_CHANGE"

    Body { key: "GUILD.NOTICE_CHANGE_DESC" }
    Input { objectName: "noticeInput"; Layout.fillWidth: true; limit: 80 }
    Button { objectName: "changeBtn"; key: "GUILD.CHANGE"; primary: true }
}
