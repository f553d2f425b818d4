import kit
import "../widgets"

// The workshop's level: the metal for the next one, and the chance of each grade now and after it.
Dialog {
    titleKey: "VELKOR_COMPONENT.WORKSHOP_LEVEL"

    HBox {
        Spacer {}
        UIObjEnum { objectName: "metalObj"; implicitWidth: 220 }
    }
    HBox {
        Layout.fillWidth: false

        Heading { objectName: "currentLevelText"; hug: true; size: Theme.titleSize }
        Icon { name: "arrow"; color: Theme.good; visible: max.look === 0 }
        Heading { objectName: "nextLevelText"; hug: true; size: Theme.titleSize; color: Theme.good }
    }
    VBox {
        objectName: "grades"
        spacing: Theme.tight

        Repeater {
            model: 6

            SlotComponentGradeRate { objectName: String(index + 1) }
        }
    }
    Looks {
        id: max

        objectName: "maxLevelType"

        CostButton { objectName: "levelUpBtn"; costName: "priceText"; key: "VELKOR_COMPONENT.LEVEL_UP"; implicitWidth: 320 }
        Badge { key: "COMMON.MAX"; color: Theme.amber }
    }
}
