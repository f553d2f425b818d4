import kit
import "../../reward"

// The quarry: the floor, its three prizes with their found marks, 25 cells, and auto digging under a cover that
// stops it.
VBox {
    objectName: "Mining"
    anchors.fill: parent
    spacing: Theme.gap

    HBox {
        Heading { objectName: "floorText"; align: Qt.AlignLeft }
        // Looks: 0 a floor like the others.
        Looks { objectName: "topFloorMark"; Layout.fillWidth: false; Item {} }
        SmallButton { objectName: "nextFloorBtn"; key: "EVENT.SHORT_NEXT_FLOOR"; color: Theme.green }
    }
    HBox {
        objectName: "rewards"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.margin

        Repeater {
            model: 3
            Item {
                objectName: index + 1
                implicitWidth: 104
                implicitHeight: 104

                SlotResultRewardBtn { objectName: "slot"; size: 104 }
                // Looks: 0 not yet found, 1 found.
                Item {
                    objectName: "found"
                    property int look: 0
                    anchors.fill: parent
                    Icon { visible: parent.look === 1; name: "check"; size: 56; color: Theme.green; anchors { right: parent.right; top: parent.top; margins: -12 } }
                }
            }
        }
    }
    Group {
        implicitHeight: 560
        Layout.fillWidth: true

        Grid {
            objectName: "cells"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 5
            spacing: 10

            Repeater { model: 25; ObjEventShortMiniGame { objectName: index + 1 } }
        }
        Tappable {
            id: cover

            objectName: "autoStopCover"
            anchors.fill: parent
            visible: false
            // Its veil is made when it first shows, as it does only once the cells are dug by themselves, and then kept.
            onVisibleChanged: if (visible) coverVeil.active = true

            Loader { id: coverVeil; active: false; anchors.fill: parent; sourceComponent: Veil { icon: "pause"; key: "EVENT.SHORT_AUTO_STOP" } }
        }
    }
    Button { objectName: "autoBtn"; key: "EVENT.MINIGAME_AUTO"; icon: "play"; Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false; implicitWidth: 300 }
}
