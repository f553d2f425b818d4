import kit

// Looks: 0 a friend, 1 a friend in edit mode, 2 a recommended player, 3 a request sent, 4 a request received.
Card {
    id: slot

    property int look: 0

    row: true
    padding: 10

    Tappable {
        objectName: "infoBtn"
        implicitWidth: 96
        implicitHeight: 96

        Well {
            anchors.fill: parent
            Figure { objectName: "captainSD"; anchors { fill: parent; margins: 4 } }
            Icon { objectName: "loadingObj"; name: "icon/hourglass"; size: 48; anchors.centerIn: parent }
        }
    }
    VBox {
        spacing: 0

        // Above the buttons, so that a long name has the whole width.
        Heading { objectName: "nameText"; align: Qt.AlignLeft }
        HBox {
            VBox {
                spacing: 0

                Label { objectName: "levelText"; align: Qt.AlignLeft }
                Caption { objectName: "tagText"; align: Qt.AlignLeft; size: Theme.smallSize }
                Caption { objectName: "loginAtText"; align: Qt.AlignLeft; size: Theme.smallSize }
            }
            // A friend: the gift (look 1 once sent), whether his gift came (look 1 once taken), and his raid.
            HBox {
                visible: slot.look === 0
                Layout.fillWidth: false

                Item {
                    implicitWidth: 64
                    implicitHeight: 64

                    Icon { objectName: "rewardReceiveSetting"; property int look: 0; name: "icon/heart"; size: 56; anchors.centerIn: parent; opacity: look === 0 ? 1 : 0.3 }
                }
                IconButton {
                    objectName: "rewardSendBtn"
                    property int look: 0
                    icon: look === 0 ? "gift" : "check"
                    color: look === 0 ? Theme.green : Theme.slate
                }
                VBox {
                    spacing: 0
                    Layout.fillWidth: false

                    IconButton {
                        objectName: "raidBtn"
                        property int look: 0
                        icon: "icon/monster"
                        color: look === 0 ? Theme.amber : Theme.slate
                    }
                    Caption { objectName: "raidRemainText"; size: Theme.smallSize; hug: true }
                }
            }
            SmallButton { objectName: "friendDeleteBtn"; visible: slot.look === 1; key: "FRIEND.DELETE"; color: Theme.red }
            SmallButton { objectName: "sendRequestBtn"; visible: slot.look === 2; key: "FRIEND.ASK"; color: Theme.green }
            SmallButton { objectName: "cancelRequestBtn"; visible: slot.look === 3; key: "FRIEND.CANCEL"; color: Theme.dusk }
            HBox {
                visible: slot.look === 4
                Layout.fillWidth: false

                SmallButton { objectName: "acceptRequestBtn"; key: "FRIEND.ACCEPT"; color: Theme.green }
                SmallButton { objectName: "rejectRequestBtn"; key: "FRIEND.REJECT"; color: Theme.dusk }
            }
        }
    }
}
