import kit
import "../reward"
import "../familiar"

// The floor to climb: its boss, what is left of it, its rules and reward; the season and the best climbers.
Page {
    titleKey: "WORLDMAP.TOWER"
    header: IconButton { objectName: "tokenShopBtn"; icon: "menu/tokens"; bare: true }

    HBox {
        Icon { name: "clock"; size: 30 }
        Outlined { objectName: "seasonTimeText"; hug: true; color: Theme.gold }
        Spacer {}
        Icon { name: "resultreward/icon_resultitem_800"; size: 36 }
        Outlined { objectName: "ticketText"; hug: true }
    }
    Card {
        objectName: "bossCard"
        row: true

        // A portrait is cut from the figure around its face, so it is shown in a frame.
        ItemSlot { objectName: "bossImage"; size: 180; portrait: true; grade: 5; tappable: false }
        VBox {
            HBox {
                Layout.fillWidth: false
                Icon { objectName: "attributeImage"; size: 40 }
                Heading { objectName: "floorText"; hug: true }
            }
            HBox {
                objectName: "bossNameBox"
                Label { objectName: "bossNameText"; hug: true }
            }
            Bar { objectName: "hpSlider"; color: Theme.red; Layout.fillWidth: true }
        }
    }
    HBox {
        Card {
            Layout.fillHeight: true
            Label { key: "TOWER.FLOOR_REWARD" }
            SlotResultRewardBtn { objectName: "rewardSlot" }
        }
        Card {
            Layout.fillHeight: true
            Label { key: "TOWER.FLOOR_RULES" }
            VBox {
                objectName: "effectList"
                spacing: 2
                Caption { objectName: "effect0"; color: Theme.magic }
                Caption { objectName: "effect1"; color: Theme.magic }
                Caption { objectName: "effect2"; color: Theme.magic }
            }
            Caption { objectName: "noRulesText"; key: "TOWER.NO_RULES" }
        }
    }
    Card {
        row: true

        Icon { name: "trophy"; size: 48 }
        VBox {
            spacing: 2
            Label { objectName: "rank1Text"; align: Qt.AlignLeft; color: Theme.gold }
            Label { objectName: "rank2Text"; align: Qt.AlignLeft }
            Label { objectName: "rank3Text"; align: Qt.AlignLeft }
        }
        SmallButton { objectName: "rankingBtn"; key: "WORLDMAP.RANKING"; icon: "menu/ranking"; color: Theme.dusk }
    }
    Spacer {}
    ContentsTools {
        startKey: "WORLDMAP.CHALLENGE"
        IconButton { objectName: "rewardListBtn"; icon: "gift"; key: "WORLDMAP.REWARDS" }
        ObjFamiliarButton {}
    }
}
