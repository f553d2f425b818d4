import kit

// The mini-game tab of the seasonal and the dungeon event: the live event's game, and its mission row below. The games
// stand on one another; the class loads, makes and shows the one of the live event.
VBox {
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 700

        Group { objectName: "StarMachinePlace"; anchors.fill: parent }
        Group { objectName: "BlueMarblePlace"; anchors.fill: parent }
        Group { objectName: "RoulettePlace"; anchors.fill: parent }
        Group { objectName: "OvenPlace"; anchors.fill: parent }
    }
    SlotMiniGameMission { objectName: "missionSlot" }
}
