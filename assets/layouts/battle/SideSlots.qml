import kit
import "../widgets"

// The fighters of one side, the captain first.
Row {
    objectName: "slots"
    spacing: Theme.tight
    Layout.alignment: Qt.AlignHCenter

    Repeater {
        model: 7
        SlotBattleInfo { objectName: "slot" + index }
    }
}
