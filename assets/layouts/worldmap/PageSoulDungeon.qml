import kit

// Four ghost floors of a difficulty, each fought once a day.
Page {
    titleKey: "WORLDMAP.SOULDUNGEON"
    header: IconButton { objectName: "shopTokenBtn"; icon: "menu/tokens"; bare: true }

    HBox {
        Icon { name: "resultreward/icon_resultitem_700"; size: 36 }
        Outlined { objectName: "ticketCountText"; hug: true }
        Outlined { objectName: "ticketTimeText"; hug: true; color: Theme.mist }
        Spacer {}
        IconButton { objectName: "eventBoostBtn"; icon: "menu/boost"; bare: true }
    }
    HBox {
        IconButton { objectName: "prevDifficultyBtn"; icon: "arrow"; mirror: true }
        Heading { objectName: "difficultyText" }
        IconButton { objectName: "nextDifficultyBtn"; icon: "arrow" }
    }
    GridBox {
        objectName: "slotList"
        columns: 2

        SlotWorldContentsSoul { objectName: "floor1" }
        SlotWorldContentsSoul { objectName: "floor2" }
        SlotWorldContentsSoul { objectName: "floor3" }
        SlotWorldContentsSoul { objectName: "floor4" }
    }
    Spacer {}
    HBox {
        CostButton { objectName: "refreshBtn"; costName: "refreshCountText"; key: "SOULDUNGEON.REFRESH"; primary: false }
        Button { objectName: "sweepBtn"; key: "WORLDMAP.SWEEP"; Layout.fillHeight: true }
    }
    ContentsTools {}
}
