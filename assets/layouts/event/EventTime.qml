import kit

// The time left of an event, in "remainTimeText".
HBox {
    Layout.fillWidth: false
    spacing: 4

    Icon { name: "clock"; size: 30 }
    Label { objectName: "remainTimeText"; hug: true; color: Theme.gold }
}
