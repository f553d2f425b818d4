import kit

// `look` is the grade that the hero has reached.
Dialog {
    id: popup

    property int look: 0

    titleKey: "KNIGHT.CARRYING_EFFECT"

    Caption { key: "KNIGHT.CARRYING_EFFECT_HINT" }
    VBox {
        objectName: "effects"
        spacing: Theme.tight

        Repeater {
            model: 5

            Card {
                id: step

                property alias text: effect.text
                readonly property bool reached: index < popup.look

                objectName: index + 1
                row: true
                padding: Theme.gap
                opacity: reached ? 1 : 0.6

                Stars { count: index + 1; total: 5; size: 26 }
                Body { id: effect; align: Qt.AlignLeft; size: Theme.bodySize - 2 }
                Icon { name: step.reached ? "check" : "lock"; size: 32 }
            }
        }
    }
}
