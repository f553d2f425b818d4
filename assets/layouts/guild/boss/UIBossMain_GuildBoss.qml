import kit
import "../../stage"

// The guild boss's bar, with the guild's purifications and the members' live ranking under it.
UIBossMain_Wasteland {
    Card {
        property string surface: "night"
        x: 16
        y: 214
        width: 232  // the boss stands between this and the torch's card
        padding: 8

        HBox {
            spacing: 4

            Icon { objectName: "bossType"; size: 28 }
            Label { key: "GUILDBOSS.PURIFY"; hug: true; size: Theme.smallSize }
            Label { objectName: "purifyCountText"; hug: true; color: Theme.magic }
            Label { objectName: "needPurifyCountText"; hug: true; size: Theme.smallSize }
            Spacer {}
        }
        Group {
            objectName: "rankingDirection"

            // Places of `rowHeight` each; rows ranked `visibleCount` and beyond wait out of sight. It is as tall as
            // the places in use, `rowCount`, so that a small guild leaves the boss in view.
            property real rowHeight: 62
            property int visibleCount: 5
            property int rowCount: 0

            implicitHeight: rowHeight * Math.min(visibleCount, rowCount)
            Layout.fillWidth: true
            clip: true
            slot: SlotGuildBossMemberRanking { compact: true; width: parent ? parent.width : 0; height: 58 }
        }
        SlotGuildBossMemberRanking { objectName: "myRankingSlot"; compact: true }
    }
}
