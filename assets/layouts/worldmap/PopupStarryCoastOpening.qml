import kit

// The maps that the finished one opened.
Dialog {
    titleKey: "COAST.OPENING"

    Body { key: "COAST.OPENING_DESC" }
    VBox {
        objectName: "objList"
        Layout.fillHeight: false
        Repeater {
            model: 4
            Card {
                objectName: "map" + index
                row: true
                Icon { objectName: "iconImage"; size: 72 }
                Label { objectName: "relicTypeText"; align: Qt.AlignLeft }
                Badge { objectName: "difficultyText"; color: Theme.sky }
            }
        }
    }
}
