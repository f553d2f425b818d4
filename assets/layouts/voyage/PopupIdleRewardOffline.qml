import kit
import "../reward"

Dialog {
    titleKey: "VOYAGE.OFFLINE_TITLE"

    Body { key: "VOYAGE.OFFLINE_DESC" }
    Showcase { SlotResultRewardBtn { objectName: "manaSlot"; size: 140; anchors.centerIn: parent } }
    StatRow { objectName: "timeText"; key: "VOYAGE.TIME_AWAY"; icon: "clock" }
    StatRow { objectName: "stages"; key: "SAFE_MODE.STAGE"; icon: "icon/flag"; compares: true }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
