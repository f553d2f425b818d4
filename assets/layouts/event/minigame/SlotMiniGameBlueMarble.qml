import kit

// The dice board: sixteen spaces round a square, the die in the middle. Space i follows space i - 1 clockwise from the
// top left corner.
VBox {
    objectName: "BlueMarble"
    anchors.fill: parent
    spacing: Theme.gap

    Group {
        id: board
        implicitWidth: 580
        implicitHeight: 580
        Layout.alignment: Qt.AlignHCenter

        readonly property real step: 118

        Item {
            objectName: "spaces"
            anchors.fill: parent

            Repeater {
                model: 16
                SlotMiniGameBlueMarbleSpace {
                    objectName: index
                    // Column and row on the 5 x 5 grid.
                    readonly property int column: index < 5 ? index : index < 8 ? 4 : index < 13 ? 12 - index : 0
                    readonly property int line: index < 5 ? 0 : index < 8 ? index - 4 : index < 13 ? 4 : 16 - index
                    x: column * board.step
                    y: line * board.step
                }
            }
        }
        Item {
            id: middle
            x: board.step
            y: board.step
            width: 3 * board.step - 10
            height: 3 * board.step - 10

            Trim { anchors.fill: parent; anchors.margins: 8 }
            IconButton {
                objectName: "rewardBtn"
                icon: "icon/chest"
                size: 80
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            }
            Item {
                width: 132
                height: 132
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }

                MiniGameDice { objectName: "dice"; anchors.fill: parent }
                PopIn { objectName: "diceTween"; from: 0.4 }
                Burst { objectName: "diceParticle"; autoPlay: false; x: 66; y: 66; reach: 110 }
            }
        }
    }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.margin

        MiniGameTicketButton { objectName: "onceBtn"; key: "EVENT.MINIGAME_ROLL"; count: "1" }
        // Looks: 0 auto play can start, 1 no ticket left, 2 auto play is on.
        MiniGameTicketButton {
            id: auto
            property int look: 0

            objectName: "autoBtn"
            count: "1"
            color: look === 2 ? Theme.violet : Theme.sky
            available: look !== 1
            primary: false
        }
    }
}
