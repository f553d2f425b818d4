import kit
import "../widgets"

Dialog {
    titleKey: "KNIGHT.TAB_LEVELUP"

    UIObjEnum { objectName: "magiciteEnum"; implicitWidth: 220 }
    Card {
        HBox {
            Heading { objectName: "currLevel"; size: Theme.titleSize }
            Icon { name: "arrow"; color: Theme.good }
            Heading { objectName: "nextLevel"; size: Theme.titleSize; color: Theme.good }
        }
        Label { objectName: "unityText" }
    }
    Heading { objectName: "levelValueText" }
    CountSlider { objectName: "countSlider" }
    CostButton { objectName: "confirmBtn"; key: "KNIGHT.TAB_LEVELUP"; implicitWidth: 320 }
}
