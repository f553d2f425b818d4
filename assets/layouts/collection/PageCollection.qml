import kit

Page {
    titleKey: "COLLECTION.TITLE"

    ToggleGroup {
        Tab { objectName: "heroToggle"; key: "COLLECTION.TAB_HERO" }
        Tab { objectName: "collaborationToggle"; key: "COLLECTION.TAB_GUEST" }
        Tab { objectName: "equipmentToggle"; key: "COLLECTION.TAB_EQUIPMENT" }
    }
    VBox {
        objectName: "heroPanel"
        Layout.fillHeight: true

        ToggleGroup {
            objectName: "attributeTabs"
            Repeater {
                model: ["Fire", "Water", "Earth", "Wind"]
                Tab { objectName: modelData; icon: "base_point/icon_attribute_" + index; key: "COMMON.ATTRIBUTE_" + index; color: Theme.elements[index] }
            }
        }
        CollectionGroups {}
    }
    VBox {
        objectName: "collaborationPanel"
        Layout.fillHeight: true

        Card {
            objectName: "emptyObj"
            padding: 2 * Theme.margin
            Layout.topMargin: 240
            Icon { name: "icon/people"; size: 120 }
            Body { key: "COLLECTION.NO_GUEST" }
        }
        CollectionGroups { groupCount: 6 }
    }
    UICollectionEquipment { objectName: "equipmentPanel" }
}
