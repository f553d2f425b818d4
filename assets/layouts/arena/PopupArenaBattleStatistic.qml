import kit

Dialog {
    titleKey: "BATTLE.STATISTICS"
    frameHeight: 1120

    StatisticSide { objectName: "playerSide" }
    Divider {}
    StatisticSide { objectName: "enemySide" }
}
