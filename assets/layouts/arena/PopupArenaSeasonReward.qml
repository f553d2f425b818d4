import kit
import "../reward"

Dialog {
    titleKey: "ARENA.SEASON_REWARD"
    acknowledged: true

    HBox {
        Card {
            Caption { key: "ARENA.LAST_SEASON" }
            Icon { objectName: "prevLeagueIcon"; size: 120 }
            Heading { objectName: "prevLeagueNameText" }
            Label { objectName: "prevScoreText" }
        }
        Icon { name: "arrow"; size: 48 }
        Card {
            Caption { key: "ARENA.THIS_SEASON" }
            Icon { objectName: "curLeagueIcon"; size: 120 }
            Heading { objectName: "curLeagueNameText" }
            Label { objectName: "curScoreText" }
        }
    }
    Section { key: "ARENA.SEASON_REWARD_GOT" }
    Shelf {
        SlotResultReward { objectName: "cashRewardSlot" }
        SlotResultReward { objectName: "honorCoinRewardSlot" }
    }
}
