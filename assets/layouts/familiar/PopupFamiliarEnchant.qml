import kit
import "../widgets"

// Several levels of a familiar at once.
Dialog {
    titleKey: "FAMILIAR.ENCHANT"

    HBox {
        Spacer {}
        UIObjEnum { objectName: "objEnum"; implicitWidth: 200 }
    }
    HBox {
        Layout.fillWidth: false

        Heading { objectName: "currLevel"; size: Theme.titleSize; hug: true }
        Icon { name: "arrow"; color: Theme.good }
        Heading { objectName: "nextLevel"; size: Theme.titleSize; color: Theme.good; hug: true }
    }
    Heading { objectName: "levelValueText" }
    HBox {
        IconButton { objectName: "downMinBtn"; icon: "to_end"; mirror: true; size: 56 }
        IconButton { objectName: "downBtn"; icon: "minus"; size: 56 }
        Slider { objectName: "slider"; wholeNumbers: true; Layout.fillWidth: true }
        IconButton { objectName: "upBtn"; icon: "plus"; size: 56 }
        IconButton { objectName: "upMaxBtn"; icon: "to_end"; size: 56 }
    }
    CostButton { objectName: "confirmBtn"; costName: "confirmBtnText"; key: "FAMILIAR.ENCHANT"; implicitWidth: 320 }
}
