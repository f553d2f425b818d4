import kit
import "../widgets"
import "minigame"

Dialog {
    frameWidth: 690
    frameHeight: 1180

    HBox {
        EventTime {}
        Spacer {}
        UIObjEnum { objectName: "ticketEnum"; implicitWidth: 150 }
        UIObjEnum { objectName: "tokenEnum"; implicitWidth: 150 }
        UIObjEnum { objectName: "tokenBEnum"; implicitWidth: 150 }
    }
    HBox {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignRight

        IconButton { objectName: "infoBtn"; icon: "info"; key: "EVENT.INFO" }
        IconButton { objectName: "passBtn"; icon: "menu/pass"; key: "EVENT.PASS" }
    }
    EventTabs {}
    Group {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PanelEventMission { objectName: "missionPanel"; anchors.fill: parent }
        PanelDungeonEventMiniGame { objectName: "miniGamePanel"; anchors.fill: parent }
        PanelEventShopPackage { objectName: "packagePanel"; anchors.fill: parent }
        PanelEventShopToken { objectName: "tokenPanel"; anchors.fill: parent }
    }
}
