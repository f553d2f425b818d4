import kit
import "../reward"

Dialog {
    titleKey: "RETURN.RESULT_TITLE"

    Showcase {
        implicitHeight: 280
        SlotResultRewardBtn { objectName: "slotResultRewardBtn"; size: 150; anchors.centerIn: parent }
        Burst { anchors.centerIn: parent; reach: 170; sparkCount: 12 }
    }
    Body { key: "RETURN.RESULT_DESC" }
    SmallButton { objectName: "advLevelBtn"; key: "RETURN.LEVEL_UP_TITLE"; icon: "star"; color: Theme.green }
    Button { objectName: "magiciteBtn"; key: "RETURN.TO_HEROES"; icon: "menu/heroes"; primary: true }
}
