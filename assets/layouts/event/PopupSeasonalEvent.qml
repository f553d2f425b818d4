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
