import kit
import "../hero"

Dialog {
    titleKey: "KNIGHT.PROMOTE_SUCCESS"
    acknowledged: true
    overlay: Clip {
        id: opening

        objectName: "openingAnim"

        PauseAnimation { duration: 250 }
        ScriptAction { script: opening.mark("PlaySoundEffect") }
        PauseAnimation { duration: 200 }
        ScriptAction { script: opening.mark("PlayGradeGridSequential") }
    }

    Showcase {
        implicitHeight: 300

        Figure { objectName: "figure"; anchors { fill: parent; margins: Theme.gap } }
        Burst { anchors.centerIn: parent; reach: 220; sparkCount: 14; duration: 900 }
    }
    Row {
        Layout.alignment: Qt.AlignCenter
        Layout.preferredHeight: 60

        Row {
            objectName: "oldStars"

            Repeater {
                model: 4

                Icon { objectName: "star" + index; name: "star"; size: 60; PopIn {} }
            }
        }
        Icon { objectName: "newStar"; name: "star"; size: 60; PopIn { from: 3 } }
    }
    StatLines { names: ["Atk", "MaxHp"] }
    AbilityCard {}
}
