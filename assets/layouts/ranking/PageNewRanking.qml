import kit

// The leaderboards. The arrows swap the players' boards and the modes' boards; the guild boards come from the guild.
Page {
    titleKey: "RANKING_USER_TAB"
    header: HBox {
        Layout.fillWidth: false

        IconButton { objectName: "newbieInfoBtn"; icon: "help"; bare: true }
        IconButton { objectName: "searchBtn"; icon: "search"; bare: true }
        IconButton { objectName: "leftBtn"; icon: "arrow"; mirror: true; color: Theme.dusk }
        IconButton { objectName: "rightBtn"; icon: "arrow"; color: Theme.dusk }
    }

    // Each panel is made when it is first shown.
    Group {
        Layout.fillHeight: true
        Layout.fillWidth: true

        Group {
            objectName: "playerPlace"
            anchors.fill: parent
            slot: BoardPanel {
                objectName: "panelPlayerRanking"
                emptyKey: "RANKING.CHANNEL_EMPTY"
                slot: SlotRanking {}
                extras: IconButton { objectName: "seasonRewardBtn"; icon: "gift"; color: Theme.green }
                ownRow: SlotRanking { objectName: "mySlotRanking"; width: parent.width; selected: true }

                Tab { objectName: "promoteToggle"; key: "RANKING.SPEC"; icon: "icon/people" }
                Tab { objectName: "stageToggle"; key: "RANKING.STAGE"; icon: "icon/map" }
            }
        }
        Group {
            objectName: "newbiePlace"
            anchors.fill: parent
            slot: BoardPanel {
                objectName: "panelNewbieRanking"
                emptyKey: "RANKING.NEWBIE_LIST_LOCKED"
                slot: SlotRanking {}
                extras: [
                    IconButton { objectName: "rewardInfoBtn"; icon: "info"; color: Theme.dusk },
                    SmallButton { objectName: "getRewardBtn"; key: "RANKING.NEWBIE_GET_REWARD"; color: Theme.green }
                ]
                ownRow: SlotRanking { objectName: "mySlotRanking"; width: parent.width; selected: true }

                Tab { objectName: "promoteToggle"; key: "RANKING.SPEC"; icon: "icon/people" }
                Tab { objectName: "stageToggle"; key: "RANKING.STAGE"; icon: "icon/map" }
            }
        }
        Group {
            objectName: "contentsPlace"
            anchors.fill: parent
            slot: BoardPanel {
                objectName: "panelContentsRanking"
                emptyKey: "RANKING.CHANNEL_EMPTY"
                slot: SlotRanking {}
                extras: IconButton { objectName: "seasonRewardBtn"; icon: "gift"; color: Theme.green }
                ownRow: SlotRanking { objectName: "mySlotRanking"; width: parent.width; selected: true }

                Tab { objectName: "towerToggle"; key: "RANKING.TOWER"; icon: "icon/tower" }
                Tab { objectName: "arenaToggle"; key: "RANKING.ARENA"; icon: "icon/swords" }
                Tab { objectName: "wastelandToggle"; key: "RANKING.WASTELAND"; icon: "icon/skull" }
            }
        }
        Group {
            objectName: "guildPlace"
            anchors.fill: parent
            slot: BoardPanel {
                objectName: "panelGuildRanking"
                emptyKey: "RANKING.GUILD_EMPTY"
                slot: SlotGuildRanking {}
                ownRow: SlotGuildRanking { objectName: "mySlotRanking"; width: parent.width; selected: true }

                Tab { objectName: "fameToggle"; key: "GUILD.TAB_FAME"; icon: "icon/banner" }
                Tab { objectName: "bossToggle"; key: "GUILD.TAB_BOSS"; icon: "icon/monster" }
            }
        }
    }
}
