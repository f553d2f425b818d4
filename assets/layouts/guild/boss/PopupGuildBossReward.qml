import kit
import "../../reward"

// The reward for purifying one grade.
Dialog {
    titleKey: "GUILDBOSS.GRADE_REWARD_TITLE"

    Heading { objectName: "gradeText" }
    Card {
        row: true
        padding: 10

        Item {
            implicitWidth: 150
            implicitHeight: 150
            Icon { objectName: "bossThumb"; size: 140; anchors.centerIn: parent }
            Icon { objectName: "attributeType"; size: 40; anchors { left: parent.left; top: parent.top } }
        }
        VBox {
            Label { objectName: "nameText"; align: Qt.AlignLeft }
            HBox {
                Label { objectName: "purifyCountText"; hug: true; color: Theme.magic }
                Label { objectName: "needPurifyCountText"; hug: true }
                Spacer {}
            }
        }
    }
    SlotResultRewardBtn { objectName: "guildCoinSlot"; size: 110; Layout.alignment: Qt.AlignHCenter }
}
