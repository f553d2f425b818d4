import kit

Dialog {
    titleKey: "RAID.RANKING"
    frameHeight: 1100

    Section { key: "RAID.SUMMONER" }
    SlotRaidRank { objectName: "summonerRank" }
    Section { key: "RAID.FIGHTERS" }
    List { objectName: "scroll"; slot: SlotRaidRank {} Layout.fillHeight: true }
}
