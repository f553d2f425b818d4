import kit

// Every goal of a mini-game's missions.
Dialog {
    titleKey: "EVENT.MINIGAME_REWARD_LIST"
    frameHeight: 900

    Caption { objectName: "descText" }
    List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotEventMiniGameReward {} }
}
