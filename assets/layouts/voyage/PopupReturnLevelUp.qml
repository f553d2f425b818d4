import kit
import "../reward"

Dialog {
    titleKey: "RETURN.LEVEL_UP_TITLE"
    closable: false

    Showcase {
        implicitHeight: 200
        Row {
            anchors.centerIn: parent
            spacing: Theme.margin
            Title { objectName: "beforeLevelText"; size: 56; anchors.verticalCenter: parent.verticalCenter }
            Icon { name: "arrow"; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
            Title { objectName: "afterLevelText"; size: 88; color: Theme.gold }
        }
        Burst { anchors.centerIn: parent; reach: 170; sparkCount: 12 }
    }
    SlotReturnInfo { objectName: "returnInfo" }
    Shelf {
        SlotResultRewardBtn { objectName: "magiciteSlot" }
        SlotResultRewardBtn { objectName: "essenceSlot" }
    }
    Shelf {
        Button { objectName: "buffBtn"; key: "HUD.BUFFS" }
        Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
    }
}
