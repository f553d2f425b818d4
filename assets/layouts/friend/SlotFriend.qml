import kit

// Looks: 0 a friend, 1 a friend in edit mode, 2 a recommended player, 3 a request sent, 4 a request received.
Card {
    id: slot

    property int look: 0
    // The list that the row stands in, by the look of its rows: 0 the friends, 2 the recommended players, 3 the requests
    // sent, 4 those received. Only the buttons of that list are made in it.
    property int list: 0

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
            // Each list's buttons are made in its rows alone, each placed as a button is in a box; they tell the row of
            // their taps. A search among the recommended players also lists friends, in edit mode.
            Loader {
                active: slot.list === 0 || slot.list === 2
                visible: slot.look === 1
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                Layout.alignment: Qt.AlignCenter
                sourceComponent: SmallButton { objectName: "friendDeleteBtn"; key: "FRIEND.DELETE"; color: Theme.red; onTapped: Host.notify(slot, "delete") }
            }
            Loader {
                active: slot.list === 2
                visible: slot.look === 2
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                Layout.alignment: Qt.AlignCenter
                sourceComponent: SmallButton { objectName: "sendRequestBtn"; key: "FRIEND.ASK"; color: Theme.green; onTapped: Host.notify(slot, "ask") }
            }
            Loader {
                active: slot.list === 3
                visible: slot.look === 3
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                Layout.alignment: Qt.AlignCenter
                sourceComponent: SmallButton { objectName: "cancelRequestBtn"; key: "FRIEND.CANCEL"; color: Theme.dusk; onTapped: Host.notify(slot, "cancel") }
            }
            Loader {
                id: answers

                // The box's own `slot` would hide the row's name inside it.
                readonly property Item row: slot

                active: slot.list === 4
                visible: slot.look === 4
                sourceComponent: HBox {
                    SmallButton { objectName: "acceptRequestBtn"; key: "FRIEND.ACCEPT"; color: Theme.green; onTapped: Host.notify(answers.row, "accept") }
                    SmallButton { objectName: "rejectRequestBtn"; key: "FRIEND.REJECT"; color: Theme.dusk; onTapped: Host.notify(answers.row, "reject") }
                }
            }
        }
    }
}
