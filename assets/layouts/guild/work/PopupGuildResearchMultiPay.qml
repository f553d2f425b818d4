import kit
import "../../widgets"

// How much contribution to pay into a research line.
Dialog {
    titleKey: "GUILD.RESEARCH_PAY_TITLE"

    Heading { objectName: "nameText" }
    Body { objectName: "descText" }
    Card {
        row: true
        padding: 10

        VBox {
            spacing: 2
            Label { objectName: "currentLevelText" }
            Label { objectName: "currentValueText"; color: Theme.good }
        }
        Icon { objectName: "levelArrowObj"; name: "arrow"; size: 40 }
        VBox {
            spacing: 2
            Label { objectName: "nextLevelText" }
            Label { objectName: "nextValueText"; color: Theme.good }
        }
    }
    Item {
        implicitHeight: 32
        Layout.fillWidth: true

        Bar { objectName: "nextExpSlider"; anchors.fill: parent; color: Theme.gold }
        Bar { objectName: "currentExpSlider"; anchors.fill: parent; color: Theme.amber; hasTrough: false }
        Label { objectName: "expText"; anchors.centerIn: parent; size: Theme.smallSize }
    }
    HBox {
        Layout.fillWidth: false
        spacing: Theme.tight

        IconButton { objectName: "downBtn"; icon: "minus" }
        Slider { objectName: "slider"; wholeNumbers: true; implicitWidth: 260 }
        IconButton { objectName: "upBtn"; icon: "plus" }
    }
    Label { objectName: "sliderValueText" }
    HBox {
        Layout.fillWidth: false

        Label { key: "GUILD.RESEARCH_CONTRIBUTION"; hug: true }
        UIObjEnum { objectName: "contributionEnum" }
    }
    Button { objectName: "confirmBtn"; key: "GUILD.RESEARCH_BTN"; primary: true }
}
