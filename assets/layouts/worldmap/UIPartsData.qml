import kit

// One level of a part and its effect.
Card {
    Layout.fillHeight: true

    Label { objectName: "levelText" }
    Caption { objectName: "effectText"; color: Theme.green }
}
