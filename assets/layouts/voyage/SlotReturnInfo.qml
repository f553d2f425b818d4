import kit

Card {
    component Line: HBox {
        property alias icon: icon.name
        property alias textName: label.objectName
        Icon { id: icon; size: 36 }
        Label { id: label; align: Qt.AlignLeft }
    }

    spacing: Theme.tight

    Line { textName: "ATKHPtext"; icon: "base_point/icon_status_1" }
    Line { textName: "idleRewardMetalText"; icon: "resultreward/icon_resultitem_1" }
    Line { textName: "idleRewardMagiciteText"; icon: "resultreward/icon_resultitem_101" }
    Line { textName: "idleRewardEssenceText"; icon: "resultreward/icon_resultitem_103" }
}
