import kit
import "../widgets"

VBox {
    objectName: "revealPanel"
    anchors.fill: parent

    HBox {
        Heading { key: "KNIGHT.HIDDEN_TITLE"; align: Qt.AlignLeft }
        UIObjEnum { objectName: "powerStarEnum" }
    }
    SlotReveal { objectName: "slotReveal" }
    HBox {
        Stars { objectName: "starList"; total: 10; size: 40 }
        Label { key: "KNIGHT.REVEAL_LIMIT"; align: Qt.AlignRight }
        Heading { objectName: "maxPercentText"; hug: true }
    }
    Caption { key: "KNIGHT.REVEAL_HINT" }
    Spacer {}
    HBox {
        Layout.fillWidth: false

        Label { key: "KNIGHT.REVEAL_CHANCE"; hug: true }
        Heading { objectName: "probabilityText"; hug: true; color: Theme.good }
    }
    CostButton { objectName: "revealBtn"; key: "KNIGHT.TAB_REVEAL"; cost: "<sprite name=icon_resultitem_105> 1"; implicitWidth: 320 }
}
