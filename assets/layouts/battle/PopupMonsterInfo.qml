import kit
import "../reward"

Dialog {
    titleKey: "BATTLE.ENEMY_INFO"
    frameWidth: 560

    Showcase {
        implicitHeight: 320
        color: Theme.red

        Figure { objectName: "bossSD"; anchors { fill: parent; margins: Theme.margin } }
    }
    Heading { objectName: "nameText"; size: Theme.titleSize }
    Caption { objectName: "stageText"; visible: text !== "" }
    VBox {
        objectName: "rewardObj"

        Section { key: "BATTLE.REWARDS" }
        SlotResultReward { objectName: "rewardSlot"; Layout.alignment: Qt.AlignHCenter }
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
