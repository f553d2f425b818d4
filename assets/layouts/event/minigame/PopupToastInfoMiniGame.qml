import kit

// The prizes of an oven or a star machine, a line each; lines beyond the last prize are hidden.
Dialog {
    titleKey: "EVENT.MINIGAME_PRIZES"

    VBox {
        objectName: "prizes"
        spacing: Theme.tight

        Repeater { model: 10; Label { objectName: index } }
    }
}
