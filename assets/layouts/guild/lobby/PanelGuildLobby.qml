import kit

// The lobby tab: a thin strip over the hall, so that the captains stay in sight below it.
Item {
    VBox {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }

        Card {
            row: true

            VBox {
                Layout.fillWidth: true
                Label { key: "GUILD_LOBBY.MONTHLY_FAME"; size: Theme.smallSize; align: Qt.AlignLeft }
                HBox {
                    Icon { name: "trophy"; size: 40 }
                    Heading { objectName: "monthlyFameText"; align: Qt.AlignLeft; Layout.fillWidth: true }
                }
                Label { objectName: "monthlyFameRankText"; align: Qt.AlignLeft }
            }
            HBox {
                Layout.fillWidth: true
                Figure { objectName: "mvpFameSD"; implicitWidth: 110; implicitHeight: 130 }
                VBox {
                    Layout.fillWidth: true
                    Label { key: "GUILD_LOBBY.MVP"; size: Theme.smallSize; align: Qt.AlignLeft }
                    Label { objectName: "mvpFameNameText"; align: Qt.AlignLeft; elide: true; Layout.fillWidth: true }
                    Label { objectName: "mvpFameText"; align: Qt.AlignLeft }
                }
            }
        }
        Card {
            row: true

            VBox {
                Layout.fillWidth: true
                Label { key: "GUILD_LOBBY.GUILD_BOSS"; size: Theme.smallSize; align: Qt.AlignLeft }
                Label { objectName: "guildBossRankText"; align: Qt.AlignLeft }
                HBox {
                    Label { objectName: "guildBossGradeText"; align: Qt.AlignLeft }
                    Label { objectName: "guildBossPurifyText"; align: Qt.AlignLeft; Layout.fillWidth: true }
                }
            }
            Button { objectName: "guildBossBtn"; key: "GUILD_LOBBY.GUILD_BOSS_GO"; primary: true }
        }
    }
    Button {
        objectName: "changeStateBtn"
        key: "GUILD_LOBBY.CHANGE_STATE"
        icon: "heart"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
    }
}
