import kit

// Stands above its "anchor", as far as the screen allows.
Item {
    anchors.fill: parent

    Tappable { objectName: "thisBtn"; anchors.fill: parent; pressedScale: 1 }
    Item { id: tip; objectName: "anchor" }
    Card {
        x: Math.max(Theme.gap, Math.min(tip.x - width / 2, parent.width - width - Theme.gap))
        y: Math.max(Theme.gap, tip.y - height - 24)
        width: 440
        color: Theme.abyss
        outline: Theme.brass
        spacing: Theme.tight

        Heading { objectName: "titleText"; color: Theme.gold }
        Body { objectName: "descText" }
        Caption { objectName: "optionText"; color: Theme.good }
    }
    Icon { name: "arrow_down"; size: 36; color: Theme.brass; x: tip.x - 18; y: tip.y - 32 }
}
