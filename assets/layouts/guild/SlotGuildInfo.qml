import kit

// A guild's name, introduction and the way it takes members.
VBox {
    property alias nameEditable: nameInput.enabled

    Layout.fillWidth: true

    Label { key: "GUILD.NAME"; align: Qt.AlignLeft }
    Input { id: nameInput; objectName: "guildNameInput"; Layout.fillWidth: true; limit: 12 }
    Label { key: "GUILD.INTRO"; align: Qt.AlignLeft }
    Input { objectName: "guildDescInput"; Layout.fillWidth: true; limit: 80 }
    Label { key: "GUILD.JOIN_TYPE"; align: Qt.AlignLeft }
    ToggleGroup {
        Tab { objectName: "instantTypeToggle"; key: "GUILD.CREATE_APPLY_TYPE_INSTANT" }
        Tab { objectName: "applyTypeToggle"; key: "GUILD.CREATE_APPLY_TYPE_REQUEST" }
        Tab { objectName: "rejectTypeToggle"; key: "GUILD.CREATE_APPLY_TYPE_REJECT" }
    }
}
