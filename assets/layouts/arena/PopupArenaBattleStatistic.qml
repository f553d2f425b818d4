import kit

Dialog {
    titleKey: "BATTLE.STATISTICS"
    frameWidth: 680
    frameHeight: 1120

    StatisticSide { objectName: "playerSide" }
    Divider {}
    StatisticSide { objectName: "enemySide" }
}
