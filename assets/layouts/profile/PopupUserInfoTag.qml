import kit

Dialog {
    titleKey: "USERINFO.TAG_TITLE"

    Card {
        row: true

        Icon { name: "icon/medal"; size: 84 }
        VBox {
            spacing: 0

            Heading { id: chosen; objectName: "curTagText"; align: Qt.AlignLeft; visible: text !== "" }
            Heading { key: "USERINFO.TAG_NONE"; align: Qt.AlignLeft; visible: !chosen.visible }
            Caption { objectName: "achievementNameText"; align: Qt.AlignLeft; visible: text !== "" }
        }
    }
    List {
        objectName: "scroll"
        emptyKey: "USERINFO.TAG_EMPTY"
        implicitHeight: Math.max(250, Math.min(extent, 520))
        slot: CardButton {
            row: true
            implicitHeight: 76

            Label { objectName: "tagText"; align: Qt.AlignLeft }
            Icon { objectName: "checkedObj"; name: "check"; size: 40 }
        }
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
