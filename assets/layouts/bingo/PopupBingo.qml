import kit
import "../reward"

Dialog {
    titleKey: "EVENT.BINGO_TITLE"
    frameWidth: 690
    frameHeight: 1180

    HBox {
        Heading { objectName: "difficultyText"; align: Qt.AlignLeft }
        IconButton { objectName: "infoBtn"; icon: "info"; size: 64; bare: true }
    }
    ToggleGroup {
        Tab { objectName: "gameToggle"; key: "EVENT.BINGO_TAB_GAME" }
        Tab { objectName: "missionToggle"; key: "EVENT.BINGO_TAB_MISSION" }
    }
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox {
            objectName: "gamePanel"
            anchors.fill: parent
            spacing: 6

            HBox {
                Label { objectName: "countText"; align: Qt.AlignLeft }
                Label { objectName: "nextText"; hug: true; size: Theme.smallSize }
                SmallButton { objectName: "nextStageBtn"; key: "EVENT.BINGO_NEXT_BUTTON"; icon: "arrow"; color: Theme.amber }
            }
            Group {
                implicitHeight: 566
                Layout.fillWidth: true

                // The card, and the rewards of its rows on the right and of its columns below.
                Grid {
                    id: card
                    objectName: "cells"
                    x: 92
                    columns: 4
                    spacing: 8

                    Repeater { model: 16; ObjBingoGame { objectName: index } }
                }
                Item {
                    objectName: "lines"
                    anchors.fill: card

                    Repeater {
                        model: 10
                        Rectangle {
                            objectName: index
                            readonly property real step: 118
                            visible: false
                            color: Qt.alpha(Theme.gold, 0.8)
                            radius: 6
                            x: index < 4 ? 0 : index < 8 ? (index - 4) * step + 49 : card.width / 2 - 6
                            y: index < 4 ? index * step + 49 : index < 8 ? 0 : -20
                            width: index < 4 ? card.width : 12
                            height: index < 4 ? 12 : index < 8 ? card.height : card.height * 1.41 + 40
                            rotation: index === 8 ? -45 : index === 9 ? 45 : 0
                        }
                    }
                }
                // Rows on the right, columns below, the diagonals at the lower corners.
                Item {
                    objectName: "lineRewards"
                    anchors.fill: parent

                    Repeater {
                        model: 10
                        SlotResultRewardBtn {
                            readonly property real step: 118
                            property bool done: false

                            objectName: index
                            size: 76
                            claimed: done
                            x: index < 4 ? card.x + card.width + 14 : index < 8 ? card.x + (index - 4) * step + 17 : index === 8 ? card.x + card.width + 14 : card.x - 84
                            y: index < 4 ? index * step + 17 : card.height + 12
                        }
                    }
                }
            }
            Bar { objectName: "achieveBar"; Layout.fillWidth: true; color: Theme.amber }
            HBox {
                objectName: "points"
                spacing: 4

                Repeater {
                    model: 5
                    VBox {
                        objectName: index
                        spacing: 0

                        Item {
                            implicitWidth: 96
                            implicitHeight: 96
                            Layout.alignment: Qt.AlignHCenter

                            SlotResultRewardBtn { objectName: "rewardSlot"; size: 96 }
                            Icon { objectName: "claimedMark"; name: "check"; size: 70; color: Theme.green; anchors.centerIn: parent }
                        }
                        Label { objectName: "thresholdText"; size: Theme.smallSize }
                        SmallButton { objectName: "claimBtn"; key: "MISSION.CLAIM"; color: Theme.green; redDot: true }
                    }
                }
            }
        }
        VBox {
            objectName: "missionPanel"
            anchors.fill: parent

            Label { objectName: "missionCountText" }
            Caption { objectName: "missionDescText" }
            List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotBingoMission {} }
            Button { objectName: "allClearBtn"; key: "MISSION.CLAIM_ALL"; primary: true; implicitWidth: 320 }
        }
    }
}
