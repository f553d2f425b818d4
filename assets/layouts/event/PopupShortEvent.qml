import kit
import "../widgets"
import "minigame"

// Looks of "colorLooks": 0 while the event digs, 1 while it trades.
Dialog {
    frameWidth: 690
    frameHeight: 1180

    HBox {
        Spacer {}
        UIObjEnum { implicitWidth: 180; objectName: "ticketEnum" }
        UIObjEnum { implicitWidth: 180; objectName: "tokenEnum" }
        UIObjEnum { implicitWidth: 180; objectName: "cashEnum" }
    }
    HBox {
        id: looks
        objectName: "colorLooks"

        property int look: 0

        spacing: 16

        EventTime {}
        Spacer {}

        Badge { key: looks.look === 1 ? "EVENT.SHORT_KIND_TRADING" : "EVENT.SHORT_KIND_MINING"; color: looks.look === 1 ? Theme.green : Theme.amber }
        // Trades are fixed, with no chances to list: there the button tells how trading works.
        // The captions run wider than the buttons: the room between keeps them apart.
        HBox {
            spacing: 36

            IconButton { objectName: "miniGameRewardRateBtn"; icon: "info"; key: looks.look === 1 ? "EVENT.SHORT_TRADING_HELP" : "EVENT.SHORT_RATES" }
            IconButton { objectName: "floorRewardBtn"; icon: "menu/missions"; key: "EVENT.SHORT_FLOOR_REWARD" }
        }
    }
    EventTabs {}
    // Each tab's panel is loaded and made when the tab is first opened.
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Group { objectName: "missionPlace"; anchors.fill: parent }
        Group { objectName: "miniGamePlace"; anchors.fill: parent }
        Group { objectName: "packagePlace"; anchors.fill: parent }
        Group { objectName: "tokenPlace"; anchors.fill: parent }
    }
}
