import kit
import "../../battle"

// The end of a guild boss fight: its fame and guild coins stand among the rewards.
BattleResult {
    Label { objectName: "stateText"; color: Theme.gold }
    HBox {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter

        Label { key: "GUILDBOSS.RESULT_PURIFY"; hug: true }
        Label { objectName: "purifyCountText"; hug: true; color: Theme.magic }
    }
}
