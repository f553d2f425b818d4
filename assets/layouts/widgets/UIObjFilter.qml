import kit

// The layout of a UIObjFilter. It needs 540 pixels.
HBox {
    property alias hasAttributes: attributes.visible
    property alias hasRoles: roles.visible

    component Choice: Tab { Layout.minimumWidth: 56; iconSize: 48 }

    spacing: Theme.tight

    ToggleGroup {
        id: attributes
        objectName: "attributeToggleGroup"
        allowSwitchOff: true
        spacing: 2
        Choice { objectName: "Fire"; icon: "base_point/icon_attribute_0" }
        Choice { objectName: "Water"; icon: "base_point/icon_attribute_1" }
        Choice { objectName: "Earth"; icon: "base_point/icon_attribute_2" }
        Choice { objectName: "Wind"; icon: "base_point/icon_attribute_3" }
    }
    IconButton { objectName: "resetBtn"; icon: "refresh" }
    ToggleGroup {
        id: roles
        objectName: "roleToggleGroup"
        allowSwitchOff: true
        spacing: 2
        Choice { objectName: "Tanker"; icon: "base_point/icon_role_0" }
        Choice { objectName: "MeleeDealer"; icon: "base_point/icon_role_1" }
        Choice { objectName: "RangeDealer"; icon: "base_point/icon_role_2" }
        Choice { objectName: "Supporter"; icon: "base_point/icon_role_3" }
    }
}
