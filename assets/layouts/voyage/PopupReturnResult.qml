import kit
import "../reward"

Dialog {
    titleKey: "RETURN.RESULT_TITLE"

    Showcase {
        implicitHeight: 280
        // Behind the reward, so that the sparks leave it in sight as they fly out.
        Burst { anchors.centerIn: parent; reach: 170; sparkCount: 12 }
        SlotResultRewardBtn { objectName: "slotResultRewardBtn"; size: 150; anchors.centerIn: parent }
    }
    Body { key: "RETURN.RESULT_DESC" }
    SmallButton { objectName: "advLevelBtn"; key: "RETURN.LEVEL_UP_TITLE"; icon: "star"; color: Theme.green }
    Button { objectName: "magiciteBtn"; key: "RETURN.TO_HEROES"; icon: "menu/heroes"; primary: true }
}
