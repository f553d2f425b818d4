import kit

// A festival of alchemy: its heroes, page by page, and how many pieces to make of them. The layout of the page's
// PanelAlchemySpecial.
Card {
    objectName: "specialPanel"
    anchors.fill: parent

    HBox {
        IconButton { objectName: "prevBtn"; icon: "arrow"; mirror: true }
        VBox {
            spacing: 2

            Heading { objectName: "specialTitleText" }
            Label { objectName: "pageText"; size: Theme.smallSize }
        }
        IconButton { objectName: "nextBtn"; icon: "arrow" }
    }
    Icon { objectName: "specialImage"; size: 160; Layout.alignment: Qt.AlignCenter }
    Shelf {
        objectName: "specialSlots"
        perRow: 4

        Repeater {
            model: 8

            ItemSlot { objectName: String(index); portrait: true; size: 104 }
        }
    }
    Spacer {}
    HBox {
        IconButton { objectName: "downBtn"; icon: "minus"; size: 56 }
        Slider { objectName: "countSlider"; wholeNumbers: true; Layout.fillWidth: true }
        IconButton { objectName: "upBtn"; icon: "plus"; size: 56 }
        Label { objectName: "countText"; hug: true }
    }
}
