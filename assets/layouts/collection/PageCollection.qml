import kit

Page {
    titleKey: "COLLECTION.TITLE"

    ToggleGroup {
        Tab { objectName: "heroToggle"; key: "COLLECTION.TAB_HERO" }
        Tab { objectName: "collaborationToggle"; key: "COLLECTION.TAB_GUEST" }
        Tab { objectName: "equipmentToggle"; key: "COLLECTION.TAB_EQUIPMENT" }
    }
    // Each tab's panel is made when the tab is first opened.
    Group {
        Layout.fillHeight: true

        Group {
            objectName: "heroPlace"
            anchors.fill: parent
            slot: VBox {
                objectName: "heroPanel"
                anchors.fill: parent

                ToggleGroup {
                    objectName: "attributeTabs"
                    Repeater {
                        model: ["Fire", "Water", "Earth", "Wind"]
                        Tab { objectName: modelData; icon: "base_point/icon_attribute_" + index; key: "COMMON.ATTRIBUTE_" + index; color: Theme.elements[index] }
                    }
                }
                CollectionGroups {}
            }
        }
        Group {
            objectName: "collaborationPlace"
            anchors.fill: parent
            slot: VBox {
                objectName: "collaborationPanel"
                anchors.fill: parent

                Card {
                    objectName: "emptyObj"
                    padding: 2 * Theme.margin
                    Layout.topMargin: 240
                    Icon { name: "icon/people"; size: 120 }
                    Body { key: "COLLECTION.NO_GUEST" }
                }
                CollectionGroups { groupCount: 6 }
            }
        }
        Group { objectName: "equipmentPlace"; anchors.fill: parent; slot: UICollectionEquipment { objectName: "equipmentPanel"; anchors.fill: parent } }
    }
}
