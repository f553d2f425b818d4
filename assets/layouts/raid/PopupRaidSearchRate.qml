import kit

Dialog {
    titleKey: "RAID.SEARCH_RATES"
    frameHeight: 900

    HBox {
        IconButton { objectName: "leftBtn"; icon: "arrow"; mirror: true }
        Title { objectName: "gradeText" }
        IconButton { objectName: "rightBtn"; icon: "arrow" }
    }
    List { objectName: "scroll"; slot: SlotRaidSearchRate {} Layout.fillHeight: true }
}
