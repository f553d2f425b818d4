import kit

// The lobby tab: one low strip over the hall, so that the captains stay in sight below it, the back row too.
Item {
    HBox {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap
        // Both cards are as tall as the taller one.
        Layout.alignment: Qt.AlignTop

        Card {
            padding: 8
            spacing: 2
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            Label { key: "GUILD_LOBBY.MONTHLY_FAME"; size: Theme.smallSize; align: Qt.AlignLeft }
            HBox {
                Icon { name: "trophy"; size: 36 }
                Heading { objectName: "monthlyFameText"; hug: true }
                Label { objectName: "monthlyFameRankText"; align: Qt.AlignRight; size: Theme.smallSize }
            }
            HBox {
                Figure { objectName: "mvpFameSD"; implicitWidth: 56; implicitHeight: 64 }
                VBox {
                    spacing: 0
                    Layout.fillWidth: true
                    Label { key: "GUILD_LOBBY.MVP"; size: Theme.smallSize; align: Qt.AlignLeft }
                    Label { objectName: "mvpFameNameText"; align: Qt.AlignLeft; elide: true; Layout.fillWidth: true }
                    Label { objectName: "mvpFameText"; align: Qt.AlignLeft; size: Theme.smallSize }
                }
            }
        }
        Card {
            padding: 8
            spacing: 2
            Layout.preferredWidth: 1
            Layout.fillHeight: true

            Label { key: "GUILD_LOBBY.GUILD_BOSS"; size: Theme.smallSize; align: Qt.AlignLeft }
            Label { objectName: "guildBossRankText"; align: Qt.AlignLeft }
            HBox {
                Label { objectName: "guildBossGradeText"; hug: true; size: Theme.smallSize }
                Label { objectName: "guildBossPurifyText"; align: Qt.AlignLeft; size: Theme.smallSize }
            }
            Button { objectName: "guildBossBtn"; key: "GUILD_LOBBY.GUILD_BOSS_GO"; primary: true; Layout.fillWidth: true }
        }
    }
    Button {
        objectName: "changeStateBtn"
        key: "GUILD_LOBBY.CHANGE_STATE"
        icon: "heart"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
    }
}
