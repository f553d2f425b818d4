import kit
import "../event/minigame"

// Holds the mini-game panels as the event popups do, for the tests.
Dialog {
    frameWidth: 690
    frameHeight: 1180

    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PanelSeasonalEventMiniGame { objectName: "seasonalPanel"; anchors.fill: parent }
        PanelDungeonEventMiniGame { objectName: "dungeonPanel"; anchors.fill: parent }
        PanelShortEventMiniGame { objectName: "shortPanel"; anchors.fill: parent }
    }
}
