import kit

// The mini-game tab of the short event popup: mining or trading, whichever the live event runs.
Group {
    objectName: "miniGamePanel"
    anchors.fill: parent

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: 820

    // Each loaded and made when it is first wanted.
    Group { objectName: "MiningPlace"; anchors.fill: parent }
    Group { objectName: "TradingPlace"; anchors.fill: parent }
}
