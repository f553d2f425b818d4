// The mini-game tab of the dungeon event popup.
PanelGrowthEventMiniGame { objectName: "miniGamePanel"; anchors.fill: parent }
