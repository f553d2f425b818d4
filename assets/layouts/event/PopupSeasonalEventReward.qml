import kit

Dialog {
    titleKey: "EVENT.RANKING_REWARDS"
    frameWidth: 660
    frameHeight: 1000

    ToggleGroup {
        objectName: "tabs"

        Tab { objectName: "dailyToggle"; key: "EVENT.RANKING_DAILY" }
        Tab { objectName: "allToggle"; key: "EVENT.RANKING_ALL" }
    }
    Heading { objectName: "rewardTitleText" }
    Caption { objectName: "desc1Text" }
    Caption { objectName: "desc2Text"; color: Theme.faintInk }
    List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotEventRankingRewardList {} emptyKey: "EVENT.RANKING_NO_TIERS" }
}
