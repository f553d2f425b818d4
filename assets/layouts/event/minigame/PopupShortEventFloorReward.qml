import kit

// Every floor of the quarry with its three prizes, the floors still ahead first.
Dialog {
    titleKey: "EVENT.SHORT_FLOOR_REWARD_TITLE"
    frameHeight: 900

    List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotShortEventFloorReward {} }
}
