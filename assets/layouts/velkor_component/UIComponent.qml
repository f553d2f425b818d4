import kit
import "../widgets"

// The component workshop: eight places, the box and its rolls, the workshop's level and its metal.
Sheet {
    sheetHeight: 840

    HBox {
        IconButton { objectName: "closeBtn"; icon: "arrow"; mirror: true }
        Heading { key: "VELKOR_COMPONENT.TITLE"; hug: true }
        Spacer {}
        VBox {
            spacing: 0
            Layout.fillWidth: false

            UIObjEnum { objectName: "metalObj"; implicitWidth: 200 }
            Label { objectName: "plusMetalText"; size: Theme.smallSize; color: Theme.good; hug: true }
        }
    }
    HBox {
        Label { key: "VELKOR_COMPONENT.WORKSHOP_LEVEL"; hug: true }
        Badge { objectName: "levelText"; color: Theme.dusk }
        SmallButton {
            objectName: "rateBtn"
            key: "VELKOR_COMPONENT.LEVEL_BUTTON"
            color: Theme.dusk

            RedDot { objectName: "levelUpRedDot" }
        }
        Spacer {}
        Icon { name: "icon/swords"; size: 36 }
        Heading { objectName: "battlePowerText"; hug: true; color: Theme.gold }
    }
    GridBox {
        objectName: "places"
        columns: 4

        SlotComponentBase { objectName: "Engine" }
        SlotComponentBase { objectName: "Bolt" }
        SlotComponentBase { objectName: "Gear" }
        SlotComponentBase { objectName: "Screw" }
        SlotComponentBase { objectName: "Handle" }
        SlotComponentBase { objectName: "Booster" }
        SlotComponentBase { objectName: "Weapon" }
        SlotComponentBase { objectName: "Dessert" }
    }
    Group {
        id: box

        // 0 no box, 1 boxes to open, 2 a box opening, 3 a roll waiting.
        property int look: 0

        objectName: "box"
        implicitHeight: 150
        Layout.fillWidth: true

        Icon {
            id: chest
            name: "icon/chest"
            size: 110
            grey: box.look === 0
            anchors.centerIn: parent
        }
        Icon { objectName: "rewardEffect"; name: "rays"; size: 200; color: Theme.gold; anchors.centerIn: parent; z: -1 }
        Icon { objectName: "canPickEffect"; name: "sparkle"; size: 60; anchors { right: chest.right; top: chest.top } }
        Badge { objectName: "boxText"; color: Theme.dusk; anchors { horizontalCenter: chest.horizontalCenter; top: chest.bottom } }
        Clip {
            objectName: "velkor_component_can_pick"
            autoPlay: false
            loops: Animation.Infinite

            NumberAnimation { target: chest; property: "rotation"; from: -4; to: 4; duration: 300; easing.type: Easing.InOutSine }
            NumberAnimation { target: chest; property: "rotation"; from: 4; to: -4; duration: 300; easing.type: Easing.InOutSine }
        }
        Clip {
            objectName: "velkor_component_pick"
            autoPlay: false

            NumberAnimation { target: chest; property: "scale"; from: 1; to: 1.2; duration: 200; easing.type: Easing.OutQuad }
            NumberAnimation { target: chest; property: "scale"; from: 1.2; to: 1; duration: 200; easing.type: Easing.InQuad }
        }
    }
    Spacer {}
    HBox {
        Button {
            id: auto

            property int look: 0

            objectName: "autoBtn"
            key: "VELKOR_COMPONENT.AUTO"
            color: Theme.dusk
            available: look === 1
            icon: look === 1 ? "play" : "lock"
            implicitWidth: 240
        }
        Button { objectName: "cancelBtn"; key: "VELKOR_COMPONENT.STOP"; color: Theme.red; icon: "pause"; implicitWidth: 240 }
        Spacer {}
        Button {
            property int look: 0

            objectName: "pickBtn"
            key: look === 1 ? "VELKOR_COMPONENT.AUTO_RUNNING" : "VELKOR_COMPONENT.OPEN"
            primary: true
            available: look === 0
            implicitWidth: 300
        }
    }
}
