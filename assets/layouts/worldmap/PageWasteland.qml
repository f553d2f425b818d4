import kit
import "../party"
import "../familiar"

// The wasteland's boss grows with each level beaten; the best run stands here with the best climbers.
Page {
    titleKey: "WORLDMAP.WASTELAND"

    HBox {
        Icon { name: "clock"; size: 30 }
        Outlined { objectName: "timeText"; hug: true; color: Theme.gold }
        Spacer {}
    }
    Card {
        HBox {
            Section { key: "WASTELAND.BEST_RECORD" }
            SmallButton { objectName: "bestRecordBtn"; key: "WASTELAND.DETAIL"; icon: "info"; color: Theme.dusk }
        }
        HBox {
            Heading { objectName: "bestLevelText"; hug: true }
            Spacer {}
            Icon { name: "icon/sword"; size: 36 }
            Heading { objectName: "bestDamageText"; hug: true; color: Theme.red }
        }
        Shelf {
            objectName: "positionList"
            perRow: 6
            SlotFormationPos { objectName: "pos0" }
            SlotFormationPos { objectName: "pos1" }
            SlotFormationPos { objectName: "pos2" }
            SlotFormationPos { objectName: "pos3" }
            SlotFormationPos { objectName: "pos4" }
            SlotFormationPos { objectName: "pos5" }
        }
    }
    Card {
        row: true

        Icon { name: "trophy"; size: 48 }
        VBox {
            spacing: 2
            Label { objectName: "rank1Text"; align: Qt.AlignLeft; color: Theme.gold }
            Label { objectName: "rank2Text"; align: Qt.AlignLeft }
            Label { objectName: "rank3Text"; align: Qt.AlignLeft }
        }
        SmallButton { objectName: "rankingBtn"; key: "WORLDMAP.RANKING"; icon: "menu/ranking"; color: Theme.dusk }
    }
    Spacer {}
    ContentsTools {
        IconButton { objectName: "rewardBtn"; icon: "gift"; key: "WORLDMAP.REWARDS" }
        ObjFamiliarButton {}
    }
}
