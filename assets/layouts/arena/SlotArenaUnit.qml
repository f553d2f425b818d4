import kit
import "../widgets"

// What one hero dealt and took.
Item {
    id: slot

    // 0 standing, 1 fallen.
    property int look: 0

    implicitWidth: 176
    implicitHeight: 96

    HBox {
        objectName: "unitObj"
        anchors.fill: parent
        spacing: 4
        opacity: slot.look === 1 ? 0.55 : 1

        Item {
            implicitWidth: 76
            implicitHeight: 76

            ItemSlot { objectName: "heroThumbnail"; size: 76; grade: 2; portrait: true; tappable: false }
            Icon { visible: slot.look === 1; name: "icon/skull"; size: 30; anchors { right: parent.right; top: parent.top } }
            Badge { objectName: "mvpObj"; key: "ARENA.MVP"; color: Theme.amber; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
        }
        VBox {
            spacing: 0
            Bar { objectName: "dealtSlider"; color: Theme.red; implicitHeight: 14; Layout.fillWidth: true }
            Caption { objectName: "dealtText"; align: Qt.AlignLeft; size: Theme.smallSize }
            Bar { objectName: "takenSlider"; color: Theme.sky; implicitHeight: 14; Layout.fillWidth: true }
            Caption { objectName: "takenText"; align: Qt.AlignLeft; size: Theme.smallSize }
        }
    }
    Well { objectName: "emptyObj"; anchors { fill: parent; margins: 8 } }
}
