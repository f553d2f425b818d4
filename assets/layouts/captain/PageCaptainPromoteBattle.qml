import kit
import "../common"
import "../reward"

Page {
    titleKey: "TEMPLE.TITLE"
    transparent: true
    header: SmallButton { objectName: "homeBtn"; key: "TAB.HOME"; icon: "home" }

    HBox {
        Tappable {
            objectName: "captainBtn"
            implicitWidth: 200
            implicitHeight: 230

            Card {
                anchors.fill: parent
                padding: 0

                Figure { objectName: "captainSD"; implicitHeight: 170; Layout.fillWidth: true }
                ObjHeroGradeGrid { objectName: "captainGradeGrid"; size: 30 }
            }
        }
        Card {
            implicitHeight: 230
            Layout.fillWidth: true

            Heading { objectName: "titleText"; align: Qt.AlignLeft }
            Heading { objectName: "battlePowerText"; align: Qt.AlignLeft; color: Theme.gold }
            HBox {
                Label { key: "TEMPLE.REWARD"; hug: true }
                SlotResultRewardBtn { objectName: "rewardSlot"; size: 96 }
                Spacer {}
            }
        }
    }
    Spacer {}
    Group {
        implicitHeight: 260

        Card { anchors { fill: parent; leftMargin: 80; rightMargin: 80 } }
        Carousel { objectName: "scroll"; dots: false; anchors.fill: parent; slot: SlotCaptainBattleEnemy {} }
        IconButton { objectName: "prevEnemyInfoBtn"; icon: "arrow"; mirror: true; anchors { left: parent.left; verticalCenter: parent.verticalCenter } }
        IconButton { objectName: "nextEnemyInfoBtn"; icon: "arrow"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }
    HBox {
        Button { objectName: "formationBtn"; key: "TEMPLE.FORMATION"; icon: "icon/people"; implicitWidth: 220 }
        Button { objectName: "battleBtn"; key: "TEMPLE.START"; primary: true; implicitHeight: 100; Layout.fillWidth: true }
    }
}
