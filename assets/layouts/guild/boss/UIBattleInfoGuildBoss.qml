import kit
import "../../chat"

// Under the boss's bar: the torch's countdown, the captains of the members in the same fight and the guild's chat.
Item {
    anchors.fill: parent

    Card {
        property string surface: "night"
        anchors { right: parent.right; top: parent.top; rightMargin: 16; topMargin: 214 }
        width: 222  // the boss stands between this and the ranking's card
        padding: 8

        HBox {
            spacing: 4

            Looks {
                objectName: "torchType"
                Layout.fillWidth: false

                Icon { name: "sparkle"; size: 30; grey: true }
                Icon { name: "sparkle"; size: 30; color: Theme.amber }
                Icon { name: "sparkle"; size: 30; color: Theme.red }
            }
            Label { key: "GUILDBOSS.TORCH"; hug: true; size: Theme.smallSize }
            Label { objectName: "torchTimeText"; hug: true; size: Theme.smallSize; color: Theme.amber }
            Spacer {}
        }
        ToggleGroup {
            spacing: 4

            ToggleBase {
                objectName: "toggle0"
                implicitWidth: 38
                implicitHeight: 50

                Plate { anchors.fill: parent; color: Qt.alpha(Theme.gold, 0.35); radius: 10 }
                Figure { objectName: "myCaptainSD"; anchors.fill: parent }
                Icon { objectName: "myLoadingObj"; name: "clock"; size: 24; anchors.centerIn: parent }
            }
            Repeater {
                model: 4

                ToggleBase {
                    required property int index

                    objectName: "toggle" + (index + 1)
                    implicitWidth: 38
                    implicitHeight: 50

                    Plate { anchors.fill: parent; color: Qt.alpha(Theme.abyss, 0.5); radius: 10 }
                    Figure { objectName: "captainSD" + index; anchors.fill: parent }
                    Icon { objectName: "loadingObj" + index; name: "clock"; size: 24; anchors.centerIn: parent }
                }
            }
        }
        // The player's name, and that of the mate whose figure is chosen.
        HBox {
            Label { objectName: "myNameText"; hug: true; size: Theme.smallSize; color: Theme.gold }
            Label { objectName: "memberNameText"; align: Qt.AlignRight; size: Theme.smallSize; elide: true }
        }
        UIObjChat { objectName: "chatObj"; Layout.fillWidth: true }
    }
}
