import kit

// One of every control, for the tests of the widgets and of the screen frame.
Page {
    ToggleGroup {
        objectName: "tabs"

        Tab { objectName: "0"; text: "A" }
        Tab { objectName: "1"; text: "B"; TutorialTarget { tutorial: 0; step: 1 } }
    }
    Button { objectName: "button"; text: "Go" }
    Label { objectName: "label"; Layout.maximumWidth: 200 }
    CountSlider { objectName: "count" }
    Bar {
        objectName: "bar"
        property real limit: 1
        property bool whole: false
        // A handler of the layout's own, which may change the value again as it changes.
        property real cap: 100
        maxValue: limit
        wholeNumbers: whole
        onValueChanged: if (value > cap) value = cap
        onCapChanged: Host.notify(this, "capped")
    }
    Input { objectName: "input" }
    Looks {
        objectName: "looks"

        Label { objectName: "first" }
        VBox {
            objectName: "second"

            Label { objectName: "shown" }
            Label { objectName: "hidden"; visible: false }
        }
    }
    Shelf {
        objectName: "shelf"
        slot: Star {}
    }
    Clip {
        id: clip
        objectName: "clip"

        PauseAnimation { duration: 500 }
        ScriptAction { script: clip.mark("half") }
        PauseAnimation { duration: 500 }
    }
    HBox {
        List {
            objectName: "grid"
            columns: 2
            slot: ItemSlot {}
        }
        List {
            objectName: "mixed"
            mixed: true
            slot: Card { Body { objectName: "amountText" } }
        }
    }
    Item {
        objectName: "ranking"
        property real rowHeight: 50
        property int visibleCount: 3

        Item { objectName: "row" }
    }
    Carousel {
        objectName: "carousel"
        implicitHeight: 100
        slot: ItemSlot {}
    }
}
