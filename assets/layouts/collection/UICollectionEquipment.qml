import kit

VBox {
    Layout.fillHeight: true

    Card {
        overlay: Burst { objectName: "statEffect"; autoPlay: false; anchors.centerIn: parent }

        VBox {
            objectName: "stats"
            spacing: Theme.tight
            Repeater { model: ["Atk", "Def", "MaxHp"]; StatRow { objectName: modelData } }
        }
    }
    ToggleGroup {
        objectName: "partTabs"
        Repeater {
            model: ["Weapon", "Armor", "Accessory"]
            Tab { objectName: modelData; icon: "base_point/img_parts_" + (index + 1); key: "COLLECTION.PART_" + (index + 1) }
        }
    }
    List {
        objectName: "scroll"
        slot: VBox {
            Section { objectName: "tierText" }
            VBox {
                objectName: "entries"
                spacing: Theme.tight

                Repeater {
                    model: 4

                    // `look` is the rarity.
                    Card {
                        id: entry
                        property int look: 0
                        objectName: index
                        row: true
                        padding: Theme.gap
                        overlay: Burst { objectName: "effect"; autoPlay: false; x: 56; y: 56 }

                        ItemSlot { objectName: "infoBtn"; size: 92; grade: entry.look + 1 }
                        VBox {
                            spacing: 2
                            Label { objectName: "levelText"; align: Qt.AlignLeft }
                            Label { objectName: "statText"; align: Qt.AlignLeft; color: Theme.good; size: Theme.smallSize }
                            Bar { objectName: "bar" }
                        }
                        SmallButton { objectName: "levelUpBtn"; key: "COLLECTION.LEVEL_UP"; primary: true }
                    }
                }
            }
        }
    }
}
