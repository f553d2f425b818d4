import kit

Dialog {
    titleKey: "TAB.ENCHANT"
    frameWidth: 600

    Body { key: "CONTENTS.ENCHANT_DESC" }
    Repeater {
        model: [["shield", "ENCHANT.INFO_ROLES"], ["haste", "ENCHANT.INFO_HOLD"], ["star", "ENCHANT.INFO_MILESTONE"]]

        Card {
            row: true

            Icon { name: "icon/" + modelData[0]; size: 64 }
            Body { key: modelData[1]; align: Qt.AlignLeft }
        }
    }
}
