import kit
import "../widgets"

// What one side of an arena battle dealt and took, unit by unit.
VBox {
    spacing: Theme.tight

    Card {
        row: true

        Looks {
            objectName: "winTypeSetting"
            Layout.fillWidth: false

            Badge { key: "ARENA.VICTORY"; color: Theme.green }
            Badge { key: "ARENA.DEFEAT"; color: Theme.slate }
        }
        Icon { objectName: "leagueImage"; size: 56 }
        VBox {
            spacing: 0
            Heading { objectName: "nameText"; align: Qt.AlignLeft }
            Label { objectName: "scoreText"; align: Qt.AlignLeft }
        }
    }
    HBox {
        Well {
            id: captain

            // 0 standing, 1 fallen.
            property int look: 0
            // The side's best was the captain; its mark is made only then.
            property bool mvp: false

            objectName: "captainDeathTypeSetting"
            implicitWidth: 110
            implicitHeight: 150
            opacity: look === 1 ? 0.55 : 1

            Figure { objectName: "captainSD"; anchors { fill: parent; margins: 4 } }
            Icon { visible: captain.look === 1; name: "icon/skull"; size: 40; anchors { right: parent.right; top: parent.top } }
            Loader {
                active: captain.mvp
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                sourceComponent: Badge { key: "ARENA.MVP"; color: Theme.amber }
            }
        }
        VBox {
            spacing: 2
            Bar { objectName: "damageDealtSlider"; color: Theme.red; implicitHeight: 22; Layout.fillWidth: true }
            Caption { objectName: "damageDealtText"; align: Qt.AlignLeft; size: Theme.smallSize }
            Bar { objectName: "damageTakenSlider"; color: Theme.sky; implicitHeight: 22; Layout.fillWidth: true }
            Caption { objectName: "damageTakenText"; align: Qt.AlignLeft; size: Theme.smallSize }
        }
    }
    GridBox {
        objectName: "units"
        columns: 3

        Repeater {
            model: 6
            SlotArenaUnit { objectName: String(index) }
        }
    }
}
