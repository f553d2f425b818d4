import kit

// A preset. Looks: 0 owned, 1 the next to buy, 2 one beyond it.
Card {
    id: slot

    property int look: 0

    row: true
    padding: Theme.tight
    implicitHeight: 104

    // One width for every number, so that the icons after it line up from row to row.
    Heading { objectName: "presetIdText"; size: Theme.titleSize; Layout.fillWidth: false; Layout.preferredWidth: 40 }
    Looks {
        // Looks 0 to 3 the elements, 4 none.
        objectName: "attributeType"
        visible: slot.look === 0
        implicitWidth: 44
        implicitHeight: 44

        Icon { name: "base_point/icon_attribute_0"; size: 44 }
        Icon { name: "base_point/icon_attribute_1"; size: 44 }
        Icon { name: "base_point/icon_attribute_2"; size: 44 }
        Icon { name: "base_point/icon_attribute_3"; size: 44 }
        Icon { name: "base_point/icon_attribute_10"; size: 44 }
    }
    Icon { objectName: "roleImage"; size: 44; visible: slot.look === 0 }
    Tappable {
        // A tap on the name chooses the preset, as its box does.
        objectName: "nameBtn"
        pressedScale: 1
        // It takes the width left, and a long name shrinks into it rather than push the icons aside.
        implicitWidth: 120
        implicitHeight: names.implicitHeight
        Layout.fillWidth: true

        VBox {
            id: names

            anchors.fill: parent
            spacing: 0

            Label { objectName: "nameText"; align: Qt.AlignLeft; visible: slot.look === 0 }
            Label { key: slot.look === 1 ? "CAPTAIN.PRESET_FOR_SALE" : "CAPTAIN.PRESET_LOCKED"; align: Qt.AlignLeft; visible: slot.look !== 0 }
            Item {
                // Look 1: the preset that the opener uses.
                property int look: 0

                objectName: "activeType"
                implicitHeight: 30
                visible: slot.look === 0

                Badge { key: "CAPTAIN.PRESET_IN_USE"; color: Theme.good; visible: parent.look === 1; anchors.left: parent.left }
            }
        }
    }
    IconButton { objectName: "editNameBtn"; icon: "edit"; size: 64; visible: slot.look === 0 }
    CheckBox { objectName: "selectToggle"; visible: slot.look === 0 }
    SmallButton { objectName: "unlockBtn"; icon: slot.look === 1 ? "unlock" : "lock"; key: "CAPTAIN.PRESET_BUY"; visible: slot.look !== 0; color: slot.look === 1 ? Theme.amber : Theme.slate }
}
