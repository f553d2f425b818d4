import kit

Card {
    spacing: Theme.tight

    ReturnInfoLine { textName: "ATKHPtext"; icon: "base_point/icon_status_1" }
    ReturnInfoLine { textName: "idleRewardMetalText"; icon: "resultreward/icon_resultitem_1" }
    ReturnInfoLine { textName: "idleRewardMagiciteText"; icon: "resultreward/icon_resultitem_101" }
    ReturnInfoLine { textName: "idleRewardEssenceText"; icon: "resultreward/icon_resultitem_103" }
}
