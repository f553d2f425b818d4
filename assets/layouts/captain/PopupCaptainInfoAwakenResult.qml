import kit
import "../hero"

Dialog {
    titleKey: "CAPTAIN.AWAKEN_SUCCESS"
    acknowledged: true
    overlay: Clip {
        id: opening

        objectName: "openingAnim"

        PauseAnimation { duration: 250 }
        ScriptAction { script: opening.mark("PlaySoundEffect") }
        PauseAnimation { duration: 200 }
        ScriptAction { script: opening.mark("PlayAwakenGridSequential") }
    }

    Showcase {
        implicitHeight: 260

        Figure { objectName: "figure"; anchors { fill: parent; margins: Theme.gap } }
        Burst { anchors.centerIn: parent; reach: 220; sparkCount: 14; duration: 900 }
    }
    Row {
        Layout.alignment: Qt.AlignCenter
        Layout.preferredHeight: 56

        Row {
            objectName: "oldStars"

            Repeater {
                model: 4

                Icon { objectName: "star" + index; name: "grade/awakened"; size: 56; PopIn {} }
            }
        }
        Icon { objectName: "newStar"; name: "grade/awakened"; size: 56; PopIn { from: 3 } }
    }
    StatLines { names: ["Atk", "MaxHp"] }
    AbilityCard { tappable: false }
    AbilityCard { objectName: "skillObj"; tappable: false; Layout.fillWidth: true; FootnoteList {} }
    Caption { objectName: "unlockContentsText"; key: "CAPTAIN.AWAKEN_UNLOCK" }
}
