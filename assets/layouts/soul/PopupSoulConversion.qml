import kit
import "../reward"

Dialog {
    titleKey: "KNIGHT.CONVERT_TITLE"
    frameHeight: 800

    ToggleGroup {
        objectName: "tabs"
        Tab { objectName: "Soul"; key: "KNIGHT.CONVERT_TAB_SOUL" }
        Tab { objectName: "AwakenStone"; key: "KNIGHT.CONVERT_TAB_STONE" }
        Tab { objectName: "SoulFragment"; key: "KNIGHT.CONVERT_TAB_FRAGMENT" }
    }
    Body { objectName: "descText"; Layout.minimumHeight: 70 }
    Card {
        row: true

        ConversionSide { objectName: "resource" }
        VBox {
            Icon { name: "arrow"; size: 56 }
            Heading { objectName: "rateText"; Layout.preferredWidth: 120 }
        }
        ConversionSide { objectName: "result" }
    }
    Spacer {}
    VBox {
        objectName: "notiObj"
        spacing: Theme.tight

        Heading { objectName: "remainText" }
        Caption { objectName: "timeDescText" }
        Badge { objectName: "timeText"; color: Theme.dusk }
    }
    VBox {
        objectName: "countSliderObj"

        Heading { objectName: "countSliderValueText" }
        CountSlider { objectName: "countSlider" }
    }
    Spacer {}
    Button { objectName: "conversionBtn"; key: "KNIGHT.CONVERT"; primary: true }
}
