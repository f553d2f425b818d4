import kit
import "../../reward"

// The season's boss grade by grade, and the members in the fight.
Dialog {
    titleKey: "GUILDBOSS.INFO_TITLE"
    frameHeight: 1080

    ToggleGroup {
        Tab { objectName: "gradeToggle"; key: "GUILDBOSS.INFO_TAB_GRADE" }
        Tab { objectName: "guildMemberToggle"; key: "GUILDBOSS.INFO_TAB_MEMBER" }
    }
    VBox {
        objectName: "gradePanel"
        Layout.fillHeight: true

        HBox {
            IconButton { objectName: "prevGradeBtn"; icon: "arrow"; mirror: true }
            Heading { objectName: "gradeText" }
            IconButton { objectName: "nextGradeBtn"; icon: "arrow" }
        }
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
                spacing: 2

                Label { objectName: "nameText"; align: Qt.AlignLeft }
                HBox {
                    Label { objectName: "purifyCountText"; hug: true; color: Theme.magic }
                    Label { objectName: "needPurifyCountText"; hug: true }
                    Spacer {}
                }
                Label { objectName: "stateText"; align: Qt.AlignLeft; size: Theme.smallSize }
            }
            VBox {
                Layout.fillWidth: false
                spacing: 2

                Label { key: "GUILDBOSS.INFO_GRADE_REWARD"; size: Theme.smallSize }
                SlotResultRewardBtn { objectName: "guildCoinSlot"; size: 96; Layout.alignment: Qt.AlignHCenter }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List { objectName: "rankingScroll"; anchors.fill: parent; spacing: Theme.tight; slot: SlotGuildBossMemberRanking {} }
            Body { objectName: "emptyObj"; key: "GUILDBOSS.RANKING_EMPTY"; anchors.centerIn: parent; width: parent.width }
        }
    }
    VBox {
        objectName: "memberPanel"
        Layout.fillHeight: true

        List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotGuildBossInfoMember {} }
    }
}
