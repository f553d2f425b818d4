import kit

HBox {
    Icon { objectName: "iconImage"; size: 48 }
    VBox {
        spacing: 0

        Label { objectName: "nameText"; align: Qt.AlignLeft; size: Theme.smallSize + 2 }
        Caption { objectName: "descText"; align: Qt.AlignLeft }
    }
}
