import kit

// The layout of a UICountSliderUtil.
HBox {
    spacing: Theme.tight

    IconButton { objectName: "minBtn"; icon: "to_end"; mirror: true }
    IconButton { objectName: "minusBtn"; icon: "minus" }
    Slider { objectName: "slider"; wholeNumbers: true; implicitWidth: 120 }
    IconButton { objectName: "plusBtn"; icon: "plus" }
    IconButton { objectName: "maxBtn"; icon: "to_end" }
}
