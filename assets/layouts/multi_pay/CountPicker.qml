import kit

Card {
    HBox {
        Icon { objectName: "countIcon"; visible: false }
        Heading { objectName: "countText"; hug: true; size: Theme.titleSize }
    }
    CountSlider { objectName: "countSlider" }
}
