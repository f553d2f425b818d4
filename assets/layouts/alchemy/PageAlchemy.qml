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
        // The festival's card is loaded and made when a festival first shows: most visits make pieces from the offers.
        Group { objectName: "specialPlace"; Layout.fillHeight: true }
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
