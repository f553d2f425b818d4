import kit

// The rewards of one board of the newcomers' race, by rank.
Dialog {
    titleKey: "RANKING.NEWBIE_REWARD_INFO_TITLE"

    List { objectName: "scroll"; slot: SlotNewbieRankingRewardList {} implicitHeight: 640; spacing: Theme.tight }
}
