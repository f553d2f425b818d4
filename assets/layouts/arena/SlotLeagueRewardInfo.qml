import kit

// One league: what it takes, and what a season there pays.
Card {
    row: true

    Icon { objectName: "leagueIcon"; size: 96 }
    VBox {
        spacing: 0

        Heading { objectName: "leagueNameText"; align: Qt.AlignLeft }
        Label { objectName: "scoreText"; align: Qt.AlignLeft }
        Caption { objectName: "rankText"; align: Qt.AlignLeft }
    }
    VBox {
        spacing: 0
        Layout.fillWidth: false
        implicitWidth: 190

        Label { objectName: "firstRewardText"; align: Qt.AlignRight }
        Label { objectName: "secondRewardText"; align: Qt.AlignRight }
    }
}
