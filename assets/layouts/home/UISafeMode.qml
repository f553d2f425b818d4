import kit

// Nothing here moves, so that it is drawn only when a figure changes.
Rectangle {
    anchors.fill: parent
    color: "black"

    Tappable { objectName: "closeBtn"; anchors.fill: parent; pressedScale: 1 }
    VBox {
        anchors.centerIn: parent
        width: 480
        spacing: Theme.margin
        opacity: 0.75

        Label { objectName: "timeText"; size: 120 }
        HBox {
            Icon { name: "icon/battery" }
            Bar { objectName: "batterySlider"; color: share > 0.2 ? Theme.green : Theme.red }
        }
        Shelf {
            objectName: "characters"
            Repeater {
                model: [1001, 1002, 1023, 1040]
                Icon { objectName: "character"; name: "figure/hero_" + modelData; size: 320 }
            }
        }
        Section { key: "SAFE_MODE.STAGE" }
        Label { objectName: "stageText"; size: 72; color: Theme.gold }
        Caption { key: "SAFE_MODE.HINT"; size: Theme.bodySize }
    }
}
