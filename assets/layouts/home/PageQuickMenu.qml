import kit

Page {
    component Tiles: GridBox { columns: 3 }
    component Entry: Tile { implicitHeight: 190; Layout.fillHeight: false }

    titleKey: "HUD.MENU"

    Section { key: "MENU.CREW" }
    Tiles {
        Entry { objectName: "collectionBtn"; icon: "menu/collection"; key: "MENU.COLLECTION" }
        Entry { objectName: "relationshipBtn"; icon: "menu/bonds"; key: "MENU.RELATIONSHIP" }
        Entry { objectName: "soulConvertBtn"; icon: "menu/souls"; key: "MENU.SOUL_CONVERSION" }
        Entry { objectName: "gachaBtn"; icon: "menu/recruit"; key: "MAIN.RECRUIT" }
        Entry { objectName: "storyBtn"; icon: "menu/story"; key: "MENU.STORY" }
        Entry { objectName: "missionBtn"; icon: "menu/missions"; key: "HOME.MISSIONS" }
    }
    Section { key: "MENU.GIFTS" }
    Tiles {
        Entry { objectName: "attendanceBtn"; icon: "menu/attendance"; key: "MENU.ATTENDANCE" }
        Entry { objectName: "stampBtn"; icon: "menu/stamps"; key: "MENU.STAMPS" }
        Entry { objectName: "recommendBtn"; icon: "menu/invite"; key: "MENU.INVITE" }
        Entry { objectName: "rewardPageBtn"; icon: "menu/web_shop"; key: "MENU.COUPONS" }
    }
    Section { key: "MENU.NEWS" }
    HBox {
        Entry { objectName: "noticeBtn"; icon: "menu/notice"; key: "MENU.NOTICES" }
        Entry { objectName: "communityBtn"; icon: "menu/party"; key: "MENU.COMMUNITY" }
        Entry { objectName: "helpBtn"; icon: "icon/question"; key: "MENU.HELP" }
        Entry { objectName: "introBtn"; icon: "menu/events"; key: "MENU.INTRO" }
    }
    Spacer {}
    SmallButton { objectName: "resetBtn"; key: "MENU.RESET"; icon: "warning"; color: Theme.dusk }
}
