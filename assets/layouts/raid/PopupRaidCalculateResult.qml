import kit
import "../reward"

Dialog {
    titleKey: "RAID.SETTLED"
    acknowledged: true

    Title { objectName: "titleText" }
    RaidBattleCard { objectName: "uiRaidBattleInfo" }
    RaidRewardShelf {}
}
