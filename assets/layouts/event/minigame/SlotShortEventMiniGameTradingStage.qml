import kit
import ".."

// One floor of the market and its three trades. Looks: 0 open, 1 locked until the player climbs to it.
VBox {
    id: stage

    property int look: 0

    spacing: Theme.tight

    Label { objectName: "floorText"; align: Qt.AlignLeft }
    Group {
        implicitHeight: trades.implicitHeight
        Layout.fillWidth: true

        HBox {
            id: trades
            anchors.fill: parent

            SlotShortEventShopTokenTrading { objectName: "trade1" }
            SlotShortEventShopTokenTrading { objectName: "trade2" }
            SlotShortEventShopTokenTrading { objectName: "trade3" }
        }
        // Made only for a floor still locked.
        Loader { active: stage.look === 1; anchors.fill: parent; sourceComponent: Veil { icon: "lock"; key: "EVENT.SHORT_FLOOR_LOCKED" } }
    }
}
