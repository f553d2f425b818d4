import kit

// One relic large: its pieces, where it is found and what it gives once restored.
Dialog {
    title: " "

    Caption { objectName: "fieldText" }
    ObjRelicLarge { objectName: "objRelicLarge" }
    Card {
        id: effect
        // 1 while the effect counts.
        property int look: 0

        objectName: "effect"
        Label { key: "RELIC.EFFECT"; color: effect.look === 1 ? Theme.green : Theme.faintInk }
        Body { objectName: "effectValueText"; color: effect.look === 1 ? Theme.ink : Theme.faintInk }
    }
    Button { objectName: "restoreBtn"; key: "RELIC.RESTORE"; primary: true }
}
