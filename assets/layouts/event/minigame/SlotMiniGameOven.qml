import kit
import "../../reward"

// The sky oven: tickets fill it in three stages (look of "oven"), each with its own glow, and a full oven bakes.
VBox {
    objectName: "Oven"
    anchors.fill: parent
    spacing: Theme.gap

    Group {
        implicitHeight: 470
        Layout.fillWidth: true

        Item {
            id: oven
            objectName: "oven"
            property int look: 0
            readonly property int lookCount: 3

            width: 360
            height: 400
            anchors.centerIn: parent

            // The glow behind, by stage.
            Icon { objectName: "glowParticle"; name: "halo"; size: 420; color: Theme.gold; anchors.centerIn: parent }
            // The oven: a brass dome over a brick body, its mouth brighter as it warms.
            Plate { x: 30; y: 110; width: 300; height: 270; radius: 40; color: Theme.leather; relief: 30; outline: Theme.outline; outlineWidth: Theme.line }
            Plate { x: 60; y: 20; width: 240; height: 150; radius: 120; color: Theme.brass; relief: 40; outline: Theme.outline; outlineWidth: Theme.line }
            Plate {
                x: 95; y: 200; width: 170; height: 120; radius: 60
                color: oven.look === 0 ? Theme.ink : oven.look === 1 ? Theme.amber : Theme.gold
                relief: -40
                outline: Theme.outline
                outlineWidth: Theme.line
            }
            Icon { name: oven.look === 0 ? "menu/oven_flame_out" : "menu/oven_flame"; size: 70 + 25 * oven.look; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 70 } }
            Item {
                x: 180; y: 240
                Burst { objectName: "smallParticle"; loops: Animation.Infinite; reach: 60; sparkCount: 4; duration: 1400 }
                Burst { objectName: "mediumParticle"; loops: Animation.Infinite; reach: 100; sparkCount: 6; duration: 1100 }
                Burst { objectName: "largeParticle"; loops: Animation.Infinite; reach: 150; sparkCount: 8; duration: 900 }
            }
        }
        IconButton { objectName: "infoBtn"; icon: "info"; size: 64; anchors { right: parent.right; top: parent.top } }
        SlotResultRewardBtn { objectName: "finalReward"; size: 96; anchors { right: parent.right; top: parent.top } }
    }
    Caption { objectName: "descText" }
    Bar { objectName: "gauge"; Layout.fillWidth: true; color: Theme.amber }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.margin

        MiniGameTicketButton { objectName: "onceBtn"; key: "EVENT.MINIGAME_BAKE"; count: "1" }
        MiniGameTicketButton { objectName: "multiBtn"; key: "EVENT.MINIGAME_BAKE_ALL"; count: "1+" }
        Button { objectName: "cookBtn"; key: "EVENT.MINIGAME_COOK"; primary: true; icon: "icon/cake"; implicitWidth: 300; implicitHeight: 100 }
    }
}
