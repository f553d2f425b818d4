import kit
import "../../reward"

// What a season's rank and each battle pay.
Dialog {
    titleKey: "GUILDBOSS.REWARD_INFO_TITLE"
    frameHeight: 1000

    ToggleGroup {
        Tab { objectName: "seasonToggle"; key: "GUILDBOSS.REWARD_TAB_SEASON" }
        Tab { objectName: "battleToggle"; key: "GUILDBOSS.REWARD_TAB_BATTLE" }
    }
    VBox {
        objectName: "seasonObj"
        Layout.fillHeight: true

        Caption { key: "GUILDBOSS.REWARD_SEASON_DESC" }
        List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotGuildBossRewardInfo {} }
    }
    VBox {
        objectName: "battleObj"
        Layout.fillHeight: true

        Caption { key: "GUILDBOSS.REWARD_BATTLE_DESC" }
        Shelf {
            perRow: 3
            SlotResultRewardBtn { objectName: "battleFameSlot"; size: 96 }
            SlotResultRewardBtn { objectName: "battleGuildCoinSlot"; size: 96 }
            SlotResultRewardBtn { objectName: "battleGuildContributionSlot"; size: 96 }
        }
        Caption { key: "GUILDBOSS.REWARD_PURIFY_DESC" }
        SlotResultRewardBtn { objectName: "purifyGuildCoinSlot"; size: 96; Layout.alignment: Qt.AlignHCenter }
        Label { objectName: "battleCountText" }
        Spacer {}
    }
}
