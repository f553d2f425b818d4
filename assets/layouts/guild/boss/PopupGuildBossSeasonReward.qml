import kit
import "../../reward"

// The guild's result in the last season, and its reward.
Dialog {
    titleKey: "GUILDBOSS.SEASON_REWARD_TITLE"

    GuildEmblem { size: 110; Layout.alignment: Qt.AlignHCenter }
    Heading { objectName: "nameText" }
    HBox {
        Layout.fillWidth: false
        Label { objectName: "gradeText"; hug: true }
        Label { objectName: "rankText"; hug: true; color: Theme.gold }
    }
    Shelf {
        perRow: 3
        SlotResultRewardBtn { objectName: "cashRewardBtn"; size: 100 }
        SlotResultRewardBtn { objectName: "randomHeroRewardBtn"; size: 100 }
        SlotResultRewardBtn { objectName: "frameRewardBtn"; size: 100 }
    }
}
