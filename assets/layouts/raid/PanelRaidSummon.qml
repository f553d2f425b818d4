import kit

// The player's summoning stones, and his raid that is not yet open to others, or the way to summon one.
VBox {
    HBox {
        Icon { name: "resultreward/icon_resultitem_900"; size: 44 }
        Label { objectName: "summonStoneText"; hug: true }
        Caption { objectName: "summonStoneTimeText"; align: Qt.AlignLeft }
        IconButton { objectName: "refreshBtn"; icon: "refresh"; size: 56 }
    }
    VBox {
        objectName: "battleObj"

        RaidBattleCard { objectName: "raidBattleInfo" }
        HBox {
            Looks {
                objectName: "goldBossType"
                Layout.fillWidth: false

                Item { implicitWidth: 1; implicitHeight: 1 }
                Badge { key: "RAID.GOLD_BOSS"; color: Theme.amber }
            }
            Label { objectName: "battleCountText"; align: Qt.AlignLeft }
        }
        HBox {
            Button { objectName: "sweepBtn"; key: "RAID.SWEEP"; icon: "to_end"; color: Theme.green }
            Button { objectName: "battleBtn"; key: "RAID.FIGHT"; icon: "icon/swords"; primary: true }
        }
    }
    Card {
        objectName: "summonObj"
        padding: 2 * Theme.gap

        Icon { name: "icon/monster"; size: 120 }
        Body { key: "RAID.NO_SUMMON" }
        Button { objectName: "summonBtn"; key: "RAID.SUMMON"; icon: "resultreward/icon_resultitem_900"; primary: true }
    }
    HBox {
        Button { objectName: "myListBtn"; key: "RAID.MY_LIST"; icon: "icon/scroll"; color: Theme.dusk }
        Button { objectName: "assistBtn"; key: "RAID.ASSIST"; icon: "icon/people"; color: Theme.dusk }
    }
    Spacer {}
}
