import kit

// Every content mode, one tile each, with clouds drifting behind them.
Page {
    titleKey: "WORLDMAP.TITLE"
    backdrop: "bg/sky"
    header: IconButton { objectName: "inventoryBtn"; icon: "menu/bag"; bare: true }

    HBox {
        Icon { name: "clock"; size: 30 }
        Outlined { key: "WORLDMAP.RESETTIME"; hug: true }
        Outlined { objectName: "refreshTimeText"; hug: true; color: Theme.gold }
        Spacer {}
        HBox {
            objectName: "slotEventTimer"
            Layout.fillWidth: false

            Outlined { objectName: "eventTitleText"; hug: true; color: Theme.magic }
            Outlined { objectName: "eventTimeText"; hug: true; color: Theme.gold }
        }
    }
    Scroll {
        Layout.fillHeight: true

        GridBox {
            objectName: "contentPlay"
            columns: 3
            width: parent.width

            WorldmapTile { objectName: "flyIsland"; icon: "base_point/Icon_WorldCont_Element3"; key: "WORLDMAP.FLYISLAND" }
            WorldmapTile { objectName: "arena"; icon: "base_point/Icon_WorldCont_Arena"; key: "WORLDMAP.ARENA" }
            WorldmapTile { objectName: "soulDungeon"; icon: "base_point/Icon_WorldCont_Soul"; key: "WORLDMAP.SOULDUNGEON" }
            WorldmapTile { objectName: "tower"; icon: "base_point/Icon_WorldCont_Tower"; key: "WORLDMAP.TOWER" }
            WorldmapTile { objectName: "wasteland"; icon: "base_point/Icon_WorldCont_Wasteland"; key: "WORLDMAP.WASTELAND" }
            WorldmapTile { objectName: "magiciteMine"; icon: "base_point/Icon_WorldCont_MagiciteMine"; key: "WORLDMAP.MAGICITEMINE" }
            WorldmapTile { objectName: "starryCoast"; icon: "base_point/Icon_WorldCont_StarryCoast"; key: "CONTENTS.COAST_TITLE" }
            WorldmapTile { objectName: "raid"; icon: "base_point/Icon_WorldCont_Raid"; key: "WORLDMAP.RAID" }
            WorldmapTile { objectName: "captainPromoteBattle"; icon: "base_point/Icon_WorldCont_TempleofVevazi"; key: "WORLDMAP.TEMPLE" }
            WorldmapTile { objectName: "sanctuary"; icon: "base_point/Icon_WorldCont_TempleofVevazi"; key: "WORLDMAP.SANCTUARY_TITLE" }
            WorldmapTile { objectName: "guildBoss"; icon: "menu/guild"; key: "WORLDMAP.GUILD_BOSS" }
            WorldmapTile { objectName: "gvg"; icon: "icon/banner"; key: "WORLDMAP.GVG" }
            WorldmapTile { objectName: "eventDungeon"; icon: "menu/events"; key: "WORLDMAP.EVENTDUNGEON" }
        }
    }

    // Drawn at three times their size.
    underlay: Group {
        objectName: "cloudParent"
        anchors.fill: parent
        enabled: false
        slot: Icon { name: "bg/cloud"; size: 56; opacity: 0.85 }
    }
}
