import kit

BattleResult {
    buttons: Button { objectName: "statisticBtn"; key: "BATTLE.STATISTICS"; icon: "icon/chart" }

    Card {
        row: true

        Icon { objectName: "leagueImage"; size: 110 }
        VBox {
            spacing: Theme.tight

            HBox {
                Title { objectName: "scoreText"; align: Qt.AlignLeft }
                Title { objectName: "addScoreText"; property bool lost: false; color: lost ? Theme.bad : Theme.good; hug: true }
            }
            Bar { objectName: "scoreSlider"; color: Theme.amber; implicitHeight: 24; Layout.fillWidth: true }
            HBox {
                objectName: "streakObj"

                Icon { name: "icon/flame"; size: 32 }
                Label { objectName: "streakCountText"; align: Qt.AlignLeft }
                Label { objectName: "streakBonusScoreText"; color: Theme.good; hug: true }
            }
        }
    }
}
