// The mini-game tab of the seasonal event popup.
PanelGrowthEventMiniGame { objectName: "miniGamePanel"; anchors.fill: parent }
