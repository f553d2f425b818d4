import kit

// The heading of the crests: one tab for each preset, whose look 1 is locked.
HBox {
    spacing: Theme.tight

    Heading { key: "EQUIP.MAGICCREST_TITLE"; hug: true }
    IconButton { objectName: "crestInfoBtn"; icon: "info"; bare: true; scale: 0.7 }
    Spacer {}
    ToggleGroup {
        objectName: "presets"
        Layout.fillWidth: false

        Repeater {
            model: 3

            Tab {
                property int look: 0

                objectName: index
                text: look === 0 ? index + 1 : ""
                icon: look === 1 ? "lock" : ""
                color: Theme.violet
                implicitWidth: 76
                Layout.fillWidth: false
            }
        }
    }
}
