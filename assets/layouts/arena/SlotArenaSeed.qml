import kit
import "../widgets"

// One opponent on offer.
Card {
    row: true
    Layout.fillWidth: true

    VBox {
        spacing: Theme.tight

        HBox {
            // A long name is cut short rather than taking the room of the buttons beside it.
            Heading { objectName: "nameText"; align: Qt.AlignLeft; elide: true; Layout.preferredWidth: 0 }
            Badge { objectName: "refreshObj"; key: "COMMON.NEW" }
            Label { objectName: "scoreText"; hug: true }
        }
        HBox {
            objectName: "heroes"
            spacing: 4
            Layout.fillWidth: false

            Repeater {
                model: 6
                SlotUnitThumb { objectName: String(index); size: 58 }
            }
        }
    }
    IconButton { objectName: "infoBtn"; icon: "info"; size: 56 }
    SmallButton { objectName: "battleBtn"; key: "ARENA.FIGHT"; icon: "icon/swords"; color: Theme.amber }
}
