import kit

// One running boost. Looks: one a boost type.
Card {
    row: true

    Looks {
        objectName: "buffType"
        Layout.fillWidth: false
        Icon { name: "menu/return"; size: 72 }
        Icon { name: "menu/map"; size: 72 }
        Icon { name: "menu/souls"; size: 72 }
        Icon { name: "icon/island"; size: 72 }
        Icon { name: "menu/vessel"; size: 72 }
    }
    VBox {
        spacing: 2
        Heading { objectName: "titleText"; align: Qt.AlignLeft }
        Caption { objectName: "descText"; align: Qt.AlignLeft }
        HBox {
            Icon { name: "clock"; size: 26 }
            Label { objectName: "remainTimeText"; hug: true; size: Theme.smallSize; color: Theme.gold }
            Spacer {}
        }
    }
}
