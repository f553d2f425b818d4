import kit

// What the roles are; a captain chooses one of them once awakened.
Dialog {
    titleKey: "CAPTAIN.ROLE_INFO_TITLE"

    Body { key: "CAPTAIN.ROLE_INFO_DESC" }
    Repeater {
        model: 4

        Card {
            row: true

            Icon { name: "base_point/icon_role_" + index; size: 56 }
            VBox {
                spacing: 0

                Heading { key: "COMMON.ROLE_" + index; align: Qt.AlignLeft }
                Caption { key: "KNIGHT.ROLE_POPUP_DESC_" + index; align: Qt.AlignLeft }
            }
        }
    }
}
