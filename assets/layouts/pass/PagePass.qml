import kit

Page {
    titleKey: "PASS.TITLE"

    ToggleGroup {
        objectName: "panelTabs"

        Tab { objectName: "Season"; key: "PASS.TAB_SEASON" }
        Tab { objectName: "Contents"; key: "PASS.TAB_CONTENTS" }
    }
    // Each tab's panel is made when the tab is first opened.
    Group {
        Layout.fillHeight: true

        Group {
            objectName: "seasonPlace"
            anchors.fill: parent
            slot: VBox {
                objectName: "seasonPanel"
                anchors.fill: parent

                ToggleGroup {
                    objectName: "seasonTabs"

                    Tab { objectName: "SeasonPass"; key: "PASS.SEASON_TAB_1" }
                    Tab { objectName: "RaidPass"; key: "PASS.SEASON_TAB_2" }
                    Tab { objectName: "SeasonalEventPass"; key: "PASS.SEASON_TAB_3" }
                    Tab { objectName: "DungeonEventPass"; key: "PASS.SEASON_TAB_4" }
                }
                PassPanelHead {}
                Card {
                    row: true
                    padding: 10

                    Icon { objectName: "tokenIcon"; size: 56 }
                    VBox {
                        spacing: 2

                        HBox {
                            Label { objectName: "levelText"; hug: true }
                            Label { objectName: "raidPointText"; size: Theme.smallSize }
                            Icon { name: "clock"; size: 28 }
                            Label { objectName: "timeText"; hug: true; size: Theme.smallSize; color: Theme.gold }
                        }
                        Bar { objectName: "scoreBar"; Layout.fillWidth: true; color: Theme.amber; Label { objectName: "scoreText"; anchors.centerIn: parent; size: Theme.smallSize } }
                    }
                    VBox {
                        objectName: "missionObj"
                        Layout.fillWidth: false

                        SmallButton { objectName: "missionBtn"; key: "PASS.MISSIONS"; icon: "menu/missions"; color: Theme.dusk }
                    }
                }
                PassColumns {}
                List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotPass {} }
                Button { objectName: "allClearBtn"; key: "PASS.CLAIM_ALL"; primary: true; implicitWidth: 320 }
            }
        }
        Group {
            objectName: "contentsPlace"
            anchors.fill: parent
            slot: VBox {
                objectName: "contentsPanel"
                anchors.fill: parent

                ToggleGroup {
                    objectName: "contentsTabs"

                    Tab { objectName: "StoryPass"; key: "PASS.CONTENTS_TAB_1" }
                    Tab { objectName: "TowerPass"; key: "PASS.CONTENTS_TAB_2" }
                    Tab { objectName: "RaidPass"; key: "PASS.CONTENTS_TAB_3" }
                    Tab { objectName: "RelicPass"; key: "PASS.CONTENTS_TAB_4" }
                }
                PassPanelHead {}
                Label { objectName: "progressText" }
                PassColumns {}
                List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.tight; slot: SlotPass {} }
                Button { objectName: "allClearBtn"; key: "PASS.CLAIM_ALL"; primary: true; implicitWidth: 320 }
            }
        }
    }
}
