import kit
import "../widgets"

// One side of a battle: who, the points before it, and the party.
Well {
    implicitHeight: 190
    Layout.fillWidth: true

    VBox {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.tight

        HBox {
            Heading { objectName: "nameText"; align: Qt.AlignLeft }
            Label { objectName: "scoreText"; hug: true }
        }
        HBox {
            objectName: "heroes"
            spacing: 6
            Layout.fillWidth: false

            Repeater {
                model: 6
                SlotUnitThumb { objectName: String(index); size: 84 }
            }
        }
    }
}
