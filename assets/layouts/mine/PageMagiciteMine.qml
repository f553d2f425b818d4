import kit
import "../reward"

Page {
    titleKey: "WORLDMAP.MAGICITEMINE"
    header: HBox {
        Layout.fillWidth: false

        IconButton { objectName: "eventBoostBtn"; icon: "icon/rocket"; bare: true }
        IconButton { objectName: "rewardInfoBtn"; icon: "gift"; bare: true }
        IconButton { objectName: "homeBtn"; icon: "home"; bare: true }
    }

    HBox {
        Icon { name: "resultreward/icon_resultitem_1900"; size: 44 }
        Label { objectName: "ticketText"; hug: true }
        Caption { objectName: "ticketTimeText"; align: Qt.AlignLeft }
        IconButton { objectName: "buyTicketBtn"; icon: "plus"; size: 56; color: Theme.green }
    }
    Badge { objectName: "bonusDayObj"; key: "MAGICITEMINE.BONUS_DAY"; color: Theme.amber }
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Icon { name: "icon/pick"; size: 260; anchors.centerIn: parent; opacity: 0.9 }
    }
    Card {
        HBox {
            IconButton { objectName: "prevStageBtn"; icon: "arrow"; mirror: true }
            VBox {
                spacing: 0
                Caption { key: "MAGICITEMINE.STAGE" }
                Title { objectName: "stageText" }
            }
            IconButton { objectName: "nextStageBtn"; icon: "arrow" }
        }
        HBox {
            VBox {
                spacing: 2
                Caption { key: "MAGICITEMINE.CLEAR_REWARD" }
                SlotResultRewardBtn { objectName: "clearRewardSlot" }
            }
            VBox {
                spacing: 2
                Caption { key: "MAGICITEMINE.FIRST_CLEAR_REWARD" }
                Item {
                    implicitWidth: firstClear.implicitWidth
                    implicitHeight: firstClear.implicitHeight
                    Layout.alignment: Qt.AlignHCenter

                    SlotResultRewardBtn { id: firstClear; objectName: "firstClearRewardSlot" }
                    Badge { objectName: "receivedObj"; key: "MAGICITEMINE.RECEIVED"; color: Theme.green; anchors.centerIn: parent }
                }
            }
        }
    }
    HBox {
        Button { objectName: "formationBtn"; key: "MAGICITEMINE.PARTY"; icon: "icon/people"; color: Theme.dusk }
        Button { objectName: "sweepBtn"; key: "MAGICITEMINE.SWEEP"; icon: "to_end"; color: Theme.green }
        Button { objectName: "startBtn"; key: "MAGICITEMINE.START"; icon: "icon/pick"; primary: true }
    }
}
