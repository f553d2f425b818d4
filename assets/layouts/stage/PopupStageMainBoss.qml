import kit
import "../party"
import "../reward"

Dialog {
    titleKey: "BOSS_LIST.TITLE"
    frameWidth: 672
    frameHeight: 1100
    spacing: Theme.gap

    List {
        objectName: "scroll"
        implicitHeight: 300
        spacing: Theme.tight
        slot: CardButton {
            id: boss

            // The next boss, one whose stage is not reached, one that waits its turn, one that is beaten.
            property int look: 0

            row: true
            padding: 10

            ItemSlot {
                objectName: "bossThumb"
                size: 100
                grade: boss.look === 0 ? 5 : 0
                portrait: true
                tappable: false
                claimed: boss.look === 3
                Icon { objectName: "bossAttributeIcon"; size: 34; x: -4; y: -4 }
            }
            VBox {
                spacing: 0
                Caption { objectName: "stageNameText"; align: Qt.AlignLeft; wrap: false }
                Heading { objectName: "bossNameText"; align: Qt.AlignLeft }
                Caption { objectName: "unlockText"; visible: boss.look === 1; align: Qt.AlignLeft; wrap: false; color: Theme.bad }
            }
            Badge { visible: boss.look === 0; key: "BOSS_LIST.NEXT" }
            Icon { visible: boss.look === 1 || boss.look === 2; name: "lock" }
        }
    }
    Looks {
        objectName: "bossInfo"

        Heading { key: "BOSS_LIST.DONE" }
        Card {
            row: true
            padding: Theme.gap
            Body { objectName: "effectText"; size: Theme.smallSize; align: Qt.AlignLeft }
            SlotResultRewardBtn { objectName: "essenceSlot"; size: 100 }
            SlotResultRewardBtn { objectName: "magiciteSlot"; size: 100 }
        }
    }
    UIPartyInfoMini { objectName: "uiPartyInfo" }
    Button { objectName: "battleBtn"; key: "BOSS_LIST.FIGHT"; icon: "icon/swords"; primary: true; implicitWidth: 320; TutorialTarget { tutorial: 27; step: 1 } }
}
