import kit
import "../reward"
import "../familiar"

// The floors of one flying island, its boss and reward, and the tickets that pay for a try.
Page {
    title: " "
    header: IconButton { objectName: "moveFlyIslandBtn"; icon: "icon/compass"; key: "FLYISLAND.CHANGE"; bare: true }

    HBox {
        Icon { name: "resultreward/icon_resultitem_400"; size: 36 }
        Outlined { objectName: "ticketCountText"; hug: true }
        IconButton { objectName: "buyTicketBtn"; icon: "plus"; size: 44; bare: true }
        Outlined { objectName: "ticketTimeText"; hug: true; color: Theme.mist }
        Spacer {}
        IconButton { objectName: "eventBoostBtn"; icon: "menu/boost"; bare: true }
    }
    HBox {
        Layout.fillHeight: true

        List {
            objectName: "scroll"
            implicitWidth: 240
            Layout.fillWidth: false
            Layout.fillHeight: true
            slot: SlotWorldContentsFlyIslandStage {}
        }
        VBox {
            Layout.fillHeight: true

            Group {
                Layout.fillHeight: true
                Figure { objectName: "bossSD"; anchors.fill: parent }
                IconButton { objectName: "infoBtn"; icon: "info"; anchors { right: parent.right; top: parent.top } }
            }
            Card {
                row: true
                VBox {
                    spacing: 2
                    Label { key: "FLYISLAND.REWARD"; align: Qt.AlignLeft }
                }
                SlotResultRewardBtn { objectName: "rewardSlot" }
            }
            Card {
                row: true
                Label { key: "FLYISLAND.PARTY_BONUS"; align: Qt.AlignLeft }
                Label { objectName: "bonusText"; hug: true; color: Theme.green }
                Badge { objectName: "dailyBonusObj"; key: "WORLDMAP.BONUS_DAY"; color: Theme.green }
            }
            // The sweep stands with its bonus: the row at the page's foot has no room for it beside the way in.
            Card {
                row: true
                Label { key: "FLYISLAND.SWEEP_BONUS"; align: Qt.AlignLeft }
                Label { objectName: "sweepBonusText"; hug: true; color: Theme.green }
                Button { objectName: "sweepBtn"; key: "WORLDMAP.SWEEP" }
            }
        }
    }
    ContentsTools {
        ObjFamiliarButton {}
    }
}
