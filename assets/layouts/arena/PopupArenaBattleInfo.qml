import kit
import "../common"
import "../party"

Dialog {
    titleKey: "ARENA.OPPONENT"

    Card {
        row: true

        Well {
            implicitWidth: 200
            implicitHeight: 220

            Figure { objectName: "captainSD"; anchors { fill: parent; margins: 6 } }
            Icon { objectName: "loadingObj"; name: "icon/hourglass"; size: 60; anchors.centerIn: parent }
            Icon { objectName: "captainBlindObj"; name: "icon/question"; size: 120; anchors.centerIn: parent }
        }
        VBox {
            spacing: Theme.tight

            Heading { objectName: "nameText"; align: Qt.AlignLeft }
            ObjHeroGradeGrid { objectName: "gradeGrid"; size: 26; Layout.alignment: Qt.AlignLeft }
            HBox {
                Icon { objectName: "roleIcon"; size: 40 }
                Icon { objectName: "attributeIcon"; size: 40 }
                Label { objectName: "levelText"; align: Qt.AlignLeft }
            }
            Label { objectName: "rankingText"; align: Qt.AlignLeft; color: Theme.gold }
            Label { objectName: "scoreText"; align: Qt.AlignLeft }
        }
    }
    GridBox {
        objectName: "heroes"
        columns: 3

        Repeater {
            model: 6
            SlotArenaBattleInfo { objectName: String(index) }
        }
    }
    Button { objectName: "battleBtn"; key: "ARENA.FIGHT"; icon: "icon/swords"; primary: true }
}
