import kit

BattleResult {
    Card {
        objectName: "bossHpObj"

        Label { key: "BATTLE.BOSS_HP_LEFT" }
        Bar { objectName: "bossHpSlider"; color: Theme.red; implicitHeight: 40; Layout.fillWidth: true }
    }
}
