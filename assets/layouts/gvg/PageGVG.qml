import kit
import "../reward"
import "../familiar"

Page {
    id: page

    // The chosen floor's first clear has been rewarded: its rewards say so, with marks made only then.
    property bool firstCleared: false

    titleKey: "GVG.TITLE"
    header: HBox {
        Layout.fillWidth: false

        IconButton { objectName: "rewardInfoBtn"; icon: "gift"; bare: true }
        IconButton { objectName: "passBtn"; icon: "icon/ticket"; bare: true }
        ObjFamiliarButton { bare: true; key: "" }
        IconButton { objectName: "shopBtn"; icon: "icon/shop"; bare: true }
        IconButton { objectName: "homeBtn"; icon: "home"; bare: true }
    }

    HBox {
        Icon { name: "resultreward/icon_resultitem_1611"; size: 44 }
        Label { objectName: "ticketText"; hug: true }
        Caption { objectName: "ticketTimeText"; align: Qt.AlignLeft }
        IconButton { objectName: "ticketBuyBtn"; icon: "plus"; size: 56; color: Theme.green }
    }
    HBox {
        Layout.fillHeight: true

        List { objectName: "scroll"; slot: SlotGVGFloor {} implicitWidth: 200; Layout.fillWidth: false; Layout.fillHeight: true }
        VBox {
            Layout.fillHeight: true

            Well {
                objectName: "bossFrame"
                Layout.fillWidth: true
                Layout.fillHeight: true

                // A boss's reach, as it idles, goes a little beyond its size.
                Figure { objectName: "bossSD"; anchors { fill: parent; margins: 30 } }
            }
            Card {
                GridBox {
                    columns: 2

                    Caption { key: "GVG.BEST_LEVEL"; align: Qt.AlignLeft }
                    Label { objectName: "clearLevelText"; align: Qt.AlignRight }
                    Caption { key: "GVG.BEST_DAMAGE"; align: Qt.AlignLeft }
                    Label { objectName: "clearDamageText"; align: Qt.AlignRight }
                }
                Section { key: "GVG.FIRST_CLEAR" }
                Shelf {
                    Item {
                        implicitWidth: cashSlot.implicitWidth
                        implicitHeight: cashSlot.implicitHeight

                        SlotResultRewardBtn { id: cashSlot; objectName: "firstClearCashReward" }
                        Loader { active: page.firstCleared; anchors.centerIn: parent; sourceComponent: Badge { key: "MAGICITEMINE.RECEIVED"; color: Theme.green } }
                    }
                    Item {
                        implicitWidth: essenceSlot.implicitWidth
                        implicitHeight: essenceSlot.implicitHeight

                        SlotResultRewardBtn { id: essenceSlot; objectName: "firstClearEssenceReward" }
                        Loader { active: page.firstCleared; anchors.centerIn: parent; sourceComponent: Badge { key: "MAGICITEMINE.RECEIVED"; color: Theme.green } }
                    }
                }
                Section { key: "GVG.PER_LEVEL" }
                SlotResultRewardBtn { objectName: "tokenReward" }
            }
        }
    }
    HBox {
        Button { objectName: "formationBtn"; key: "MAGICITEMINE.PARTY"; icon: "icon/people"; color: Theme.dusk }
        Button { objectName: "sweepBtn"; key: "RAID.SWEEP"; icon: "to_end"; color: Theme.green }
        Button { objectName: "battleBtn"; key: "RAID.FIGHT"; icon: "icon/swords"; primary: true }
    }
}
