import kit
import "../common"
import "../reward"

Page {
    titleKey: "WORLDMAP.SANCTUARY"
    transparent: true
    header: SmallButton { objectName: "homeBtn"; key: "TAB.HOME"; icon: "home" }

    HBox {
        Tappable {
            objectName: "captainBtn"
            implicitWidth: 180
            implicitHeight: 210

            Card {
                anchors.fill: parent
                padding: 0

                Figure { objectName: "captainSD"; implicitHeight: 150; Layout.fillWidth: true }
                ObjHeroGradeGrid { objectName: "captainGradeGrid"; size: 28 }
            }
        }
        Card {
            implicitHeight: 210
            Layout.fillWidth: true

            HBox {
                Icon { name: "star"; size: 40 }
                Heading { objectName: "pureStarText"; hug: true }
                Label { key: "WORLDMAP.SANCTUARY_PURE_STARS"; align: Qt.AlignLeft }
            }
            Button { objectName: "formationBtn"; key: "FORMATION.TITLE_SANCTUARY"; icon: "icon/people" }
        }
    }
    // The page lets the lounge show through, but not between the rows.
    Well {
        implicitHeight: 266
        Layout.fillWidth: true

        List { objectName: "stageScroll"; anchors { fill: parent; margins: 8 } slot: SlotCaptainAwakenBattleStage {} }
    }
    Card {
        HBox {
            Heading { objectName: "currentStageText"; align: Qt.AlignLeft }
            ObjPureStar { objectName: "pureStarObj"; size: 40 }
        }
        ToggleGroup {
            implicitHeight: 60

            Tab { objectName: "progressToggle"; key: "WORLDMAP.SANCTUARY_GRADES" }
            Tab { objectName: "infoToggle"; key: "WORLDMAP.SANCTUARY_ENEMIES" }
        }
        Group {
            implicitHeight: 190

            VBox {
                objectName: "progress"
                anchors.fill: parent
                visible: false
                spacing: Theme.tight

                SlotCaptainAwakenBattleResultProgress { objectName: "grade1" }
                SlotCaptainAwakenBattleResultProgress { objectName: "grade2" }
                SlotCaptainAwakenBattleResultProgress { objectName: "grade3" }
            }
            Item {
                objectName: "info"
                anchors.fill: parent
                visible: false

                SlotCaptainBattleEnemy { objectName: "enemySlot"; anchors.fill: parent }
            }
        }
        HBox {
            Label { key: "WORLDMAP.SANCTUARY_FIRST_CLEAR"; hug: true }
            SlotResultRewardBtn { objectName: "pureSoulRewardBtn"; size: 88 }
            SlotResultRewardBtn { objectName: "awakenStoneRewardBtn"; size: 88 }
            Spacer {}
        }
    }
    Button { objectName: "battleStartBtn"; key: "TEMPLE.START"; primary: true; implicitHeight: 100; Layout.fillWidth: true }
}
