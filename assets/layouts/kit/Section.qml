import kit

// A heading between two rules.
HBox {
    property alias key: label.key
    property alias text: label.text

    Divider {}
    Icon { name: "sparkle"; size: 20 }
    Heading { id: label; hug: true; size: Theme.bodySize + 2; color: paper ? Theme.ink : Theme.gold }
    Icon { name: "sparkle"; size: 20 }
    Divider {}
}
