import kit
import "../reward"

// The stamps of a card in rows of five over their group's background; look 2 is a full group.
Dialog {
    titleKey: "STAMP.TITLE"
    tappedAnywhere: true

    Body { objectName: "speechText" }
    Group {
        implicitHeight: 2 * 118
        Layout.fillWidth: true

        Column {
            objectName: "groups"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                model: 2
                Plate {
                    property int look: 1
                    objectName: index
                    width: 560
                    height: 110
                    radius: 24
                    color: look === 2 ? Qt.alpha(Theme.gold, 0.55) : Theme.tan
                    outline: Theme.leather
                    outlineWidth: 2
                }
            }
        }
        // A place for each stamp over its group, with the star that waits for it: the places always stand, so that
        // the stamps fill them from the left.
        Grid {
            objectName: "stamps"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 5
            spacing: 8
            columnSpacing: 14

            Repeater {
                model: 10
                Item {
                    objectName: index
                    width: 98
                    height: 110

                    Icon { objectName: "star"; name: "star_off"; size: 60; anchors.centerIn: parent; opacity: 0.45 }
                    Icon {
                        objectName: "stamp"
                        name: "icon/medal"
                        size: 86
                        color: Theme.red
                        anchors.centerIn: parent
                        PopIn { objectName: "stampAnim"; autoPlay: false; from: 2.4 }
                    }
                }
            }
        }
    }
    HBox {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        Label { key: "STAMP.REWARD"; hug: true }
        Tappable {
            objectName: "rewardBtn"
            implicitWidth: 120
            implicitHeight: 120

            SlotResultReward { objectName: "rewardSlot"; size: 120 }
            Icon { objectName: "rewardEffect"; name: "rays"; size: 170; color: Theme.gold; anchors.centerIn: parent; z: -1 }
        }
    }
    Caption { objectName: "closeText" }
}
