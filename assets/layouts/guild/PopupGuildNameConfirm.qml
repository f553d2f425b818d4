import kit

Dialog {
    titleKey: "GUILD.NAME_CHANGE"

    Body { key: "GUILD.NAME_CHANGE_CONFIRM" }
    Heading { objectName: "nameText" }
    Currency { objectName: "cashEnumObj"; implicitWidth: 190; Layout.alignment: Qt.AlignHCenter }
    Button { objectName: "yesBtn"; key: "COMMON.CONFIRM"; primary: true }
}
