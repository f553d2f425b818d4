import kit
import "../hero"

Dialog {
    titleKey: "KNIGHT.PROMOTE_SUCCESS"
    acknowledged: true

    Showcase {
        implicitHeight: 300

        Figure { objectName: "captainSD"; anchors { fill: parent; margins: Theme.gap } }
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
