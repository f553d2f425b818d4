import kit

// The market: the floor the player has reached, the next special trade still to take, and the floors of trades.
VBox {
    objectName: "Trading"
    anchors.fill: parent
    spacing: Theme.gap

    HBox {
        Heading { objectName: "floorText"; align: Qt.AlignLeft }
        // Looks: 0 a special trade is still to come, 1 none.
        Looks {
            objectName: "nextSpecial"
            Layout.fillWidth: false

            Tappable {
                objectName: "nextSpecialBtn"
                implicitWidth: 250
                implicitHeight: 80

                HBox {
                    anchors.fill: parent
                    Caption { key: "EVENT.SHORT_NEXT_SPECIAL"; align: Qt.AlignRight }
                    Icon { objectName: "nextSpecialIcon"; size: 64 }
                }
            }
            Caption { key: "EVENT.SHORT_NO_SPECIAL"; implicitWidth: 250 }
        }
    }
    List { objectName: "scroll"; Layout.fillHeight: true; spacing: Theme.gap; slot: SlotShortEventMiniGameTradingStage {} }
}
