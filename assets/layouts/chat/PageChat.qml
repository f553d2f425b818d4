import kit

// The world channel, the language room, the guild's board and the game's news, under a pinned notice.
Page {
    titleKey: "CHAT.TITLE"
    header: HBox {
        Layout.fillWidth: false

        Label { objectName: "channelNumText"; hug: true }
        SmallButton { objectName: "channelBtn"; key: "CHAT.CHANNEL_CHANGE"; color: Theme.dusk }
    }

    Well {
        objectName: "noticeObj"
        implicitHeight: 64
        Layout.fillWidth: true

        HBox {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.tight }
            Icon { name: "icon/flag"; size: 36 }
            Item {
                objectName: "maskRect"
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true

                Label { objectName: "noticeText"; width: implicitWidth; y: (parent.height - height) / 2; hug: true }
            }
            SmallButton { objectName: "communityBtn"; key: "CHAT.COMMUNITY"; color: Theme.green }
        }
    }
    ToggleGroup {
        Tab { objectName: "languageToggle"; key: "CHAT.TAB_LANGUAGE" }
        Tab { objectName: "worldToggle"; key: "CHAT.TAB_WORLD" }
        Tab { objectName: "guildToggle"; key: "CHAT.TAB_GUILD" }
        Tab { objectName: "systemToggle"; key: "CHAT.TAB_SYSTEM" }
    }
    Group {
        Layout.fillHeight: true
        Layout.fillWidth: true

        ChatRoom { objectName: "languageObj"; anchors.fill: parent }
        ChatRoom { objectName: "worldObj"; anchors.fill: parent }
        PageChatGuild { objectName: "guildObj"; anchors.fill: parent }
        VBox {
            objectName: "systemObj"
            anchors.fill: parent
            List { objectName: "scroll"; mixed: true; spacing: Theme.tight; Layout.fillHeight: true }
        }
    }
}
