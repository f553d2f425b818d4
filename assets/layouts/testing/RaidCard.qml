import kit
import "../raid"

// Some of the widgets of a UIRaidBattleInfo.
VBox {
    Label { objectName: "hpText" }
    Label { objectName: "timeText" }
    RaidHearts {}
}
