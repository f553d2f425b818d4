import kit

// The mini-game tab of the seasonal and the dungeon event: the live event's game, and its mission row below. The games
// stand on one another, hidden; the class shows the one of the live event.
VBox {
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 700

        SlotMiniGameStarMachine { objectName: "StarMachine"; anchors.fill: parent }
        SlotMiniGameBlueMarble { objectName: "BlueMarble"; anchors.fill: parent }
        SlotMiniGameRoulette { objectName: "Roulette"; anchors.fill: parent }
        SlotMiniGameOven { objectName: "Oven"; anchors.fill: parent }
    }
    SlotMiniGameMission { objectName: "missionSlot" }
}
