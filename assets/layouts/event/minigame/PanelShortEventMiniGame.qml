import kit

// The mini-game tab of the short event popup: mining or trading, whichever the live event runs.
Group {
    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: 820

    SlotShortEventMiniGameMining { objectName: "Mining"; anchors.fill: parent }
    SlotShortEventMiniGameTrading { objectName: "Trading"; anchors.fill: parent }
}
