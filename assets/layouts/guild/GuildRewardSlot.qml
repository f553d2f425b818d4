import kit

// What the guild's members receive at one level of the guild when they attend.
Card {
    padding: 10

    Heading { objectName: "Text_GuildBenefits"; align: Qt.AlignLeft }
    HBox {
        objectName: "AttendanceReward"

        Icon { name: "resultreward/icon_resultitem_501"; size: 36 }
        Label { objectName: "Text_Reward"; hug: true }
        Label { objectName: "Text_RewardValue"; align: Qt.AlignLeft; color: Theme.gold; Layout.fillWidth: true }
    }
}
