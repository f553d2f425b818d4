import kit

// What the dice board pays for each lap.
Dialog {
    titleKey: "EVENT.MINIGAME_BOARD_REWARD"

    Caption { key: "EVENT.MINIGAME_BOARD_REWARD_DESC" }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        Icon { name: "icon/chest"; size: 64 }
        Heading { objectName: "rewardText"; hug: true }
    }
}
