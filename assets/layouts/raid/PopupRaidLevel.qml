import kit
import "../reward"

Dialog {
    titleKey: "RAID.SUMMON"

    HBox {
        Layout.fillWidth: false

        Icon { name: "resultreward/icon_resultitem_900"; size: 44 }
        Label { objectName: "summonStoneText"; hug: true }
    }
    HBox {
        IconButton { objectName: "prevTierBtn"; icon: "arrow"; mirror: true }
        Title { objectName: "tierText" }
        IconButton { objectName: "nextTierBtn"; icon: "arrow" }
    }
    HBox {
        IconButton { objectName: "prevLevelMinBtn"; icon: "to_end"; mirror: true; size: 56 }
        IconButton { objectName: "prevLevelBtn"; icon: "minus"; size: 56 }
        VBox {
            spacing: 0
            Heading { objectName: "levelText" }
            Slider { objectName: "levelSlider"; Layout.fillWidth: true }
        }
        IconButton { objectName: "nextLevelBtn"; icon: "plus"; size: 56 }
        IconButton { objectName: "nextLevelMaxBtn"; icon: "to_end"; size: 56 }
    }
    HBox {
        Looks {
            objectName: "sweepType"

            Caption { key: "RAID.CAN_SWEEP"; color: Theme.green }
            Caption { key: "RAID.CANNOT_SWEEP" }
        }
        IconButton { objectName: "sweepInfoBtn"; icon: "help"; bare: true; size: 48 }
    }
    HBox {
        Layout.fillWidth: false

        Caption { key: "RAID.CLEAR_REWARD"; hug: true }
        SlotResultRewardBtn { objectName: "rewardBtn" }
    }
    HBox {
        VBox {
            spacing: 0
            Button { objectName: "advSummonBtn"; key: "RAID.SUMMON_AD"; icon: "ad"; color: Theme.green }
            Caption { objectName: "advSummonCountText" }
        }
        Button { objectName: "summonBtn"; key: "RAID.SUMMON"; icon: "resultreward/icon_resultitem_900"; primary: true }
    }
}
