import kit

// The skills of the season's bosses.
Dialog {
    titleKey: "GUILDBOSS.SKILL_TITLE"

    VBox {
        objectName: "slotList"

        Repeater {
            model: 4

            Card {
                required property int index

                objectName: "skill" + index
                row: true
                padding: 8

                Item {
                    implicitWidth: 96
                    implicitHeight: 96
                    Icon { objectName: "bossThumb"; size: 90; anchors.centerIn: parent }
                    Icon { objectName: "attributeType"; size: 32; anchors { left: parent.left; top: parent.top } }
                }
                VBox {
                    spacing: 2
                    Label { objectName: "skillNameText"; align: Qt.AlignLeft; color: Theme.gold }
                    Caption { objectName: "skillDescText"; align: Qt.AlignLeft }
                }
            }
        }
    }
}
