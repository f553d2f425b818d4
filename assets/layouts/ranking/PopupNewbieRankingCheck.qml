import kit
import "../reward"

// The player's two ranks in the newcomers' race, and what each earns.
Dialog {
    titleKey: "RANKING.NEWBIE_GET_REWARD"

    Section { key: "RANKING.STAGE" }
    Label { objectName: "stageRankText" }
    Shelf {
        SlotResultReward { objectName: "slotRewardStage1" }
        SlotResultReward { objectName: "slotRewardStage2" }
        SlotResultReward { objectName: "slotRewardStage3" }
    }
    Section { key: "RANKING.SPEC" }
    Label { objectName: "heroRankText" }
    Shelf {
        SlotResultReward { objectName: "slotRewardHero1" }
        SlotResultReward { objectName: "slotRewardHero2" }
        SlotResultReward { objectName: "slotRewardHero3" }
    }
    Caption { key: "RANKING.NEWBIE_REWARD_BY_MAIL" }
    Button { objectName: "confirmBtn"; key: "RANKING.NEWBIE_CLAIM"; primary: true; Layout.alignment: Qt.AlignHCenter }
}
