import kit

// What a number of creations would cost, element by element.
Dialog {
    titleKey: "ALCHEMY.CONFIRM_TITLE"

    HBox {
        Layout.fillWidth: false

        Icon { objectName: "attributeImage"; size: 64 }
        Icon { objectName: "tierImage"; size: 64 }
    }
    GridBox {
        objectName: "materials"
        columns: 2

        Repeater {
            model: 4

            StatRow {
                objectName: String(index)
                icon: "resultreward/icon_resultitem_" + (401 + index)
                key: ["ALCHEMY.FIRE", "ALCHEMY.WATER", "ALCHEMY.EARTH", "ALCHEMY.WIND"][index]
            }
        }
    }
    HBox {
        Layout.fillWidth: false

        Button { objectName: "cancelBtn"; key: "COMMON.CANCEL"; color: Theme.dusk; implicitWidth: 240 }
        Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true; implicitWidth: 240 }
    }
}
