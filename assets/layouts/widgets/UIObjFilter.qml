import kit

// The layout of a UIObjFilter. It needs 540 pixels.
HBox {
    property alias hasAttributes: attributes.visible
    property alias hasRoles: roles.visible

    spacing: Theme.tight

    ToggleGroup {
        id: attributes
        objectName: "attributeToggleGroup"
        allowSwitchOff: true
        spacing: 2
        FilterChoice { objectName: "Fire"; icon: "base_point/icon_attribute_0" }
        FilterChoice { objectName: "Water"; icon: "base_point/icon_attribute_1" }
        FilterChoice { objectName: "Earth"; icon: "base_point/icon_attribute_2" }
        FilterChoice { objectName: "Wind"; icon: "base_point/icon_attribute_3" }
    }
    IconButton { objectName: "resetBtn"; icon: "refresh" }
    ToggleGroup {
        id: roles
        objectName: "roleToggleGroup"
        allowSwitchOff: true
        spacing: 2
        FilterChoice { objectName: "Tanker"; icon: "base_point/icon_role_0" }
        FilterChoice { objectName: "MeleeDealer"; icon: "base_point/icon_role_1" }
        FilterChoice { objectName: "RangeDealer"; icon: "base_point/icon_role_2" }
        FilterChoice { objectName: "Supporter"; icon: "base_point/icon_role_3" }
    }
}
