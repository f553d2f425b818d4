import kit

Dialog {
    titleKey: "BATTLE.DEFEAT_TIP_TITLE"

    Body { key: "BATTLE.DEFEAT_TIP_DESC" }
    VBox {
        id: tips
        objectName: "tips"

        Repeater {
            model: 4

            CardButton {
                id: tip

                // With a shortcut, or without.
                property int look: 0

                objectName: "tip" + index
                row: true

                Icon { objectName: "iconImage"; size: 72 }
                Body { objectName: "descText"; align: Qt.AlignLeft }
                Icon { name: "arrow"; size: 40; visible: tip.look === 0 }
            }
        }
    }
    CheckBox { objectName: "notShowTodayToggle"; key: "BATTLE.DEFEAT_TIP_NOT_TODAY" }

    overlay: Clip {
        objectName: "opening"
        NumberAnimation { target: tips; property: "opacity"; from: 0; to: 1; duration: Theme.slow }
    }
}
