import kit

Dialog {
    titleKey: "ARENA.LEAGUES"
    frameHeight: 1100

    List { objectName: "scroll"; slot: SlotLeagueRewardInfo {} Layout.fillHeight: true }
}
