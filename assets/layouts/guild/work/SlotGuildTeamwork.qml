import kit

// One joint operation. Looks follow its state: 0 open, 1 joined, 2 the player's own, 3 full, 4 the player's own and full.
Card {
    id: row

    property int look: 0

    row: true
    padding: 12
    selected: look === 1 || look === 4

    VBox {
        spacing: 4

        HBox {
            Icon { name: "trophy"; size: 30 }
            Label { objectName: "creatorNameText"; align: Qt.AlignLeft }
            Icon { name: "clock"; size: 26 }
            Label { objectName: "timeText"; hug: true; size: Theme.smallSize; color: Theme.gold }
        }
        HBox {
            spacing: Theme.tight

            Repeater {
                model: 3

                Well {
                    id: place

                    required property int index
                    property int look: 0

                    objectName: "place" + index
                    implicitHeight: 44
                    Layout.fillWidth: true

                    Icon {
                        name: place.look === 0 ? "plus" : "check"
                        size: 24
                        color: place.look === 2 ? Theme.gold : Theme.parchment
                        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    }
                    Label {
                        objectName: "nameText"
                        anchors { fill: parent; leftMargin: 38; rightMargin: 6 }
                        size: Theme.smallSize
                        elide: true
                        color: place.look === 2 ? Theme.gold : Theme.parchment
                    }
                }
            }
        }
    }
    VBox {
        Layout.fillWidth: false
        implicitWidth: 150

        SmallButton {
            objectName: "joinBtn"
            key: row.look === 0 ? "GUILD.TEAMWORK_JOIN" : row.look === 2 ? "GUILD.TEAMWORK_MINE" : row.look >= 3 ? "GUILD.TEAMWORK_FULL" : "GUILD.TEAMWORK_JOINED"
            color: row.look === 0 ? Theme.green : Theme.slate
        }
    }
}
