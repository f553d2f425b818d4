import kit
import "../../widgets"

// The guild's joint operations and the player's daily guild missions, for the guild's page.
VBox {
    ToggleGroup {
        Tab { objectName: "teamworkToggle"; key: "GUILD.TEAMWORK_TAB" }
        Tab {
            objectName: "missionToggle"
            key: "GUILD.MISSION_TAB"

            RedDot { objectName: "guildMissionRedDot" }
        }
    }
    VBox {
        objectName: "teamworkObj"
        Layout.fillHeight: true

        Card {
            padding: 10

            HBox {
                Label { objectName: "guildTeamworkMissionCountText"; align: Qt.AlignLeft }
                IconButton { objectName: "teamworkDescBtn"; icon: "help"; bare: true; size: 48 }
            }
            HBox {
                spacing: 0

                Repeater {
                    model: 3

                    Bar {
                        required property int index

                        objectName: "completeSlider" + index
                        implicitHeight: 20
                        Layout.fillWidth: true
                        color: Theme.amber
                    }
                }
            }
            HBox {
                Spacer {}
                SlotGuildTeamworkReward { objectName: "teamworkReward0" }
                Spacer {}
                SlotGuildTeamworkReward { objectName: "teamworkReward1" }
                Spacer {}
                SlotGuildTeamworkReward { objectName: "teamworkReward2" }
                Spacer {}
            }
        }
        List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; emptyKey: "GUILD.TEAMWORK_EMPTY"; slot: SlotGuildTeamwork {} }
        // Inside the panel's edges, as the card above stands.
        HBox {
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            Layout.bottomMargin: Theme.tight

            Label { objectName: "myJoinCountText"; align: Qt.AlignLeft }
            VBox {
                Layout.fillWidth: false
                spacing: 0

                Button { objectName: "teamworkBtn"; key: "GUILD.TEAMWORK_CREATE"; primary: true }
                Label { objectName: "teamworkTimeText"; size: Theme.smallSize; color: Theme.gold }
            }
        }
    }
    VBox {
        objectName: "missionObj"
        Layout.fillHeight: true

        Card {
            row: true
            padding: 10

            VBox {
                spacing: 2

                HBox {
                    Label { key: "GUILD.MISSION_SEASON_LEFT"; hug: true; size: Theme.smallSize }
                    Label { objectName: "guildMissionTimerText"; hug: true; size: Theme.smallSize; color: Theme.gold }
                    Spacer {}
                }
                HBox {
                    Label { key: "GUILD.MISSION_DAILY_LEFT"; hug: true; size: Theme.smallSize }
                    Label { objectName: "dailyMissionTimerText"; hug: true; size: Theme.smallSize; color: Theme.gold }
                    Spacer {}
                }
                HBox {
                    Label { key: "GUILD.MISSION_TORCHES"; hug: true; size: Theme.smallSize }
                    UIObjEnum { objectName: "torchEnum" }
                    Spacer {}
                }
            }
            VBox {
                Layout.fillWidth: false
                implicitWidth: 200
                spacing: 2

                Label { key: "GUILD.MISSION_RECENT_TORCH"; size: Theme.smallSize }
                SlotGuildMemberName { objectName: "memberName" }
                Body { objectName: "emptyObj"; key: "GUILD.MISSION_NO_TORCH"; size: Theme.smallSize }
            }
        }
        SlotGuildMission { objectName: "mission0" }
        SlotGuildMission { objectName: "mission1" }
        SlotGuildMission { objectName: "mission2" }
        Spacer {}
    }
    Burst { objectName: "fxObj"; reach: 160; sparkCount: 12; Layout.alignment: Qt.AlignHCenter }
}
