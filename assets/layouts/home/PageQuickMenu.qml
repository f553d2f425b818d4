import kit

Page {
    titleKey: "HUD.MENU"

    Section { key: "MENU.CREW" }
    QuickMenuTiles {
        QuickMenuEntry { objectName: "collectionBtn"; icon: "menu/collection"; key: "MENU.COLLECTION" }
        QuickMenuEntry { objectName: "relationshipBtn"; icon: "menu/bonds"; key: "MENU.RELATIONSHIP" }
        QuickMenuEntry { objectName: "soulConvertBtn"; icon: "menu/souls"; key: "MENU.SOUL_CONVERSION" }
        QuickMenuEntry { objectName: "gachaBtn"; icon: "menu/recruit"; key: "MAIN.RECRUIT" }
        QuickMenuEntry { objectName: "storyBtn"; icon: "menu/story"; key: "MENU.STORY" }
        QuickMenuEntry { objectName: "missionBtn"; icon: "menu/missions"; key: "HOME.MISSIONS" }
    }
    Section { key: "MENU.GIFTS" }
    QuickMenuTiles {
        QuickMenuEntry { objectName: "attendanceBtn"; icon: "menu/attendance"; key: "MENU.ATTENDANCE" }
        QuickMenuEntry { objectName: "stampBtn"; icon: "menu/stamps"; key: "MENU.STAMPS" }
        QuickMenuEntry { objectName: "recommendBtn"; icon: "menu/invite"; key: "MENU.INVITE" }
        QuickMenuEntry { objectName: "rewardPageBtn"; icon: "menu/web_shop"; key: "MENU.COUPONS" }
    }
    Section { key: "MENU.NEWS" }
    HBox {
        QuickMenuEntry { objectName: "noticeBtn"; icon: "menu/notice"; key: "MENU.NOTICES" }
        QuickMenuEntry { objectName: "communityBtn"; icon: "menu/party"; key: "MENU.COMMUNITY" }
        QuickMenuEntry { objectName: "helpBtn"; icon: "icon/question"; key: "MENU.HELP" }
        QuickMenuEntry { objectName: "introBtn"; icon: "menu/events"; key: "MENU.INTRO" }
    }
    Spacer {}
    SmallButton { objectName: "resetBtn"; key: "MENU.RESET"; icon: "warning"; color: Theme.dusk }
}
