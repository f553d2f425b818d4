import kit

// One step of a research: its start, its speed-up, or what it reached.
Dialog {
    Heading { objectName: "nameText" }
    Card {
        Label { objectName: "statText" }
        HBox {
            Heading { objectName: "currentValueText"; hug: true }
            Icon { objectName: "arrowObj"; name: "arrow"; color: Theme.good; size: 36 }
            Heading { objectName: "nextValueText"; hug: true; color: Theme.good }
        }
    }
    Label { objectName: "timeText" }
    HBox {
        objectName: "enumObj"
        Layout.fillWidth: false

        Label { key: "VELKOR.YOU_HAVE"; hug: true; size: Theme.smallSize }
        Icon { objectName: "myEnumIcon"; size: 36 }
        Label { objectName: "myEnumText"; hug: true }
    }
    Caption { objectName: "descText" }
    HBox {
        Layout.fillWidth: false

        // Its text is the price.
        Button { objectName: "payBtn"; primary: true; implicitWidth: 300 }
        Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true; implicitWidth: 300 }
    }
}
