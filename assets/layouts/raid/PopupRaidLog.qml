import kit

Dialog {
    id: log

    // 0 still standing, 1 cleared.
    property int look: 0

    titleKey: "RAID.LOG"
    frameHeight: 1000

    HBox {
        Caption { key: "RAID.SUMMONER"; hug: true }
        Heading { objectName: "summonPlayerNameText"; align: Qt.AlignLeft }
        Badge { visible: log.look === 1; key: "RAID.CLEAR"; color: Theme.green }
    }
    RaidBattleCard { objectName: "uiRaidBattleInfo" }
    List { objectName: "scroll"; slot: SlotRaidLog {} Layout.fillHeight: true }
}
