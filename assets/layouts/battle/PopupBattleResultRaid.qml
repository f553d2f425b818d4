import kit
import "../raid"

BattleResult {
    Card {
        objectName: "bossObj"

        RaidHearts {}
        Bar { objectName: "bossHpSlider"; color: Theme.red; implicitHeight: 40; Layout.fillWidth: true }
    }
    Body { objectName: "stateDescText"; color: Theme.gold }
}
