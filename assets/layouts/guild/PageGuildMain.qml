import kit
import "../chat"
import "lobby"
import "work"

// The player's guild: its emblem, level and notice, and five tabs. The lobby tab shows the guild's hall behind the page.
Page {
    titleKey: "GUILD.TITLE"
    transparent: true

    Card {
        row: true
        padding: 10
        Layout.fillWidth: true

        Item {
            implicitWidth: 132
            implicitHeight: 132

            GuildEmblem { objectName: "emblemParent"; size: 128; anchors.centerIn: parent }
            Tappable { objectName: "emblemBtn"; anchors.fill: parent }
        }
        VBox {
            spacing: 4

            HBox {
                Heading { objectName: "guildNameText"; align: Qt.AlignLeft; elide: true }
                IconButton { objectName: "infoBtn"; icon: "info"; color: Theme.dusk }
            }
            Label { objectName: "guildLevelText"; align: Qt.AlignLeft }
            Bar { objectName: "expSlider"; Layout.fillWidth: true }
        }
    }
    CardButton {
        objectName: "noticeBtn"
        row: true
        padding: 10
        Layout.fillWidth: true

        Icon { name: "icon/banner"; size: 48 }
        Body { objectName: "noticeText"; align: Qt.AlignLeft }
    }
    ToggleGroup {
        Tab { objectName: "toggleLobby"; key: "GUILD.TAB_LOBBY" }
        Tab { objectName: "toggleChat"; key: "GUILD.TAB_CHAT" }
        Tab {
            objectName: "toggleTeamworkBoard"
            key: "GUILD.TAB_TEAMWORK"
            RedDot { objectName: "teamworkRedDot" }
        }
        Tab { objectName: "toggleResearch"; key: "GUILD.TAB_RESEARCH" }
        Tab { objectName: "toggleMember"; key: "GUILD.TAB_MEMBER" }
    }
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Well { objectName: "bgobj"; anchors.fill: parent }
        // Each tab's panel is made when the tab is first opened.
        Group { objectName: "lobbyPlace"; anchors.fill: parent; slot: PanelGuildLobby { objectName: "lobbyPanel"; anchors.fill: parent } }
        Group { objectName: "chatPlace"; anchors.fill: parent; slot: PageChatGuild { objectName: "chatPanel"; anchors { fill: parent; margins: Theme.tight } } }
        Group { objectName: "teamworkPlace"; anchors.fill: parent; slot: PanelGuildTeamwork { objectName: "teamworkPanel"; anchors.fill: parent } }
        Group { objectName: "researchPlace"; anchors.fill: parent; slot: PanelGuildResearch { objectName: "researchPanel"; anchors { fill: parent; margins: Theme.tight } } }
        Group { objectName: "memberPlace"; anchors.fill: parent; slot: PanelGuildMember { objectName: "memberPanel"; anchors { fill: parent; margins: Theme.tight } } }
    }
}
