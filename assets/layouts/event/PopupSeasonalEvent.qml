import kit
import "../widgets"
import "minigame"

Dialog {
    frameWidth: 690
    frameHeight: 1180

    HBox {
        Spacer {}
        UIObjEnum { implicitWidth: 180; objectName: "ticketEnum" }
        UIObjEnum { implicitWidth: 180; objectName: "tokenEnum" }
    }
    HBox {
        EventTime {}
        Spacer {}

        IconButton { objectName: "infoBtn"; icon: "info"; key: "EVENT.INFO" }
        IconButton { objectName: "passBtn"; icon: "menu/pass"; key: "EVENT.PASS" }
        IconButton { objectName: "rankingBtn"; icon: "menu/ranking"; key: "EVENT.RANKING" }
    }
    EventTabs {}
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PanelEventMission { objectName: "missionPanel"; anchors.fill: parent }
        PanelSeasonalEventMiniGame { objectName: "miniGamePanel"; anchors.fill: parent }
        PanelEventShopPackage { objectName: "packagePanel"; anchors.fill: parent }
        PanelEventShopToken { objectName: "tokenPanel"; anchors.fill: parent }
    }
}
