import kit

// One guild: its emblem and standing, its master, and the levels of its research.
Dialog {
    titleKey: "GUILD.INFO_TITLE"
    frameHeight: 1100

    HBox {
        Item {
            implicitWidth: 150
            implicitHeight: 150

            GuildEmblem { objectName: "emblemParent"; size: 140; anchors.centerIn: parent }
            Tappable {
                objectName: "emblemBtn"
                anchors.fill: parent

                Icon { name: "edit"; size: 40; anchors { right: parent.right; bottom: parent.bottom } }
            }
        }
        VBox {
            spacing: 0

            HBox {
                Heading { objectName: "nameText"; align: Qt.AlignLeft }
                IconButton { objectName: "nameChangeBtn"; icon: "edit"; color: Theme.dusk }
            }
            Label { objectName: "levelText"; align: Qt.AlignLeft }
            Bar { objectName: "expSlider"; Layout.fillWidth: true }
        }
    }
    ToggleGroup {
        Tab { id: infoTab; objectName: "infoToggle"; key: "GUILD.INFO_TAB" }
        Tab { objectName: "researchToggle"; key: "GUILD.RESEARCH_TAB" }
    }
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox {
            anchors.fill: parent
            visible: infoTab.isOn

            GridBox {
                columns: 2

                StatRow { key: "GUILD.MEMBERS"; objectName: "memberCountText" }
                StatRow { key: "GUILD.JOIN_TYPE"; objectName: "acceptTypeText" }
                StatRow { key: "GUILD.FAME_RANK"; objectName: "fameRankingText" }
                StatRow { objectName: "guildBossRow" }
            }
            SlotGuildMaster { objectName: "guildMasterInfo"; Layout.fillWidth: true }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Body { objectName: "descText"; anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap } align: Qt.AlignLeft }
            }
        }
        Item {
            anchors.fill: parent
            visible: !infoTab.isOn

            List { objectName: "researchScroll"; anchors.fill: parent; spacing: Theme.tight; slot: SlotGuildInfoResearch {} }
            Body { objectName: "emptyObj"; key: "GUILD.NO_RESEARCH"; anchors.centerIn: parent; width: parent.width }
        }
    }
    Button { objectName: "infoBtn"; key: "GUILD.EDIT_INFO"; color: Theme.dusk }
    Button { objectName: "quitBtn"; key: "GUILD.QUIT"; color: Theme.red }
}
