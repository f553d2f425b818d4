import kit

// Alchemy: element materials become pieces of equipment, from the offers of a tier or from an event's heroes.
Page {


    HBox {
        spacing: Theme.tight

        MaterialNeed { objectName: "fire" }
        MaterialNeed { objectName: "water" }
        MaterialNeed { objectName: "earth" }
        MaterialNeed { objectName: "wind" }
    }
    ToggleGroup {
        objectName: "tiers"

        Repeater {
            model: 5

            Tab {
                property int look: 0

                objectName: "tier" + (index + 1)
                text: "T" + (index + 1)
                icon: look === 1 ? "lock" : ""
                available: look === 0
            }
        }
    }
    Looks {
        objectName: "alchemyTypeSetting"
        Layout.fillHeight: true

        Card {
            Layout.fillHeight: true

            PopIn { objectName: "refreshTween"; from: 0.92 }
            GridBox {
                objectName: "heroSlots"
                columns: 3

                Repeater {
                    model: 6

                    SlotAlchemyEquip { objectName: String(index) }
                }
            }
            Spacer {}
            HBox {
                SmallButton { objectName: "selectAllBtn"; key: "ALCHEMY.SELECT_ALL"; color: Theme.dusk }
                Spacer {}
                VBox {
                    spacing: 0
                    Layout.fillWidth: false

                    Label { objectName: "refreshCountText"; size: Theme.smallSize; hug: true }
                    Label { objectName: "refreshTimeText"; size: Theme.smallSize; hug: true }
                }
                SmallButton { objectName: "refreshBtn"; key: "ALCHEMY.REFRESH"; icon: "refresh"; color: Theme.green }
            }
        }
        Card {
            Layout.fillHeight: true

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
    }
    HBox {
        spacing: Theme.margin

        IconButton { objectName: "rateBtn"; icon: "info"; key: "ALCHEMY.CHANCES" }
        IconButton { objectName: "worldmapBtn"; icon: "icon/island"; key: "ALCHEMY.ISLANDS" }
        SmallButton { objectName: "switchBtn"; visible: false }
        Spacer {}
        Button { objectName: "createBtn"; key: "ALCHEMY.CREATE"; primary: true; icon: "icon/cauldron"; implicitWidth: 300 }
    }
    overlay: [
        Rectangle { objectName: "dimObj"; anchors.fill: parent; color: Theme.dim },
        // Made at the first creation.
        Group { objectName: "alchemyResultPlace"; anchors.fill: parent; slot: UIAlchemyResult { objectName: "alchemyResult" } }
    ]
}
