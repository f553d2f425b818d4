import kit

Card {
    HBox {
        Layout.fillWidth: false

        Icon { objectName: "countIcon"; visible: false }
        Heading { objectName: "countText"; hug: true; size: Theme.titleSize }
    }
    CountSlider { objectName: "countSlider" }
}
