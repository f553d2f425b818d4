import kit

// A popup of fixed text. Each of `topics` is [icon, key of its title]; its text has that key followed by "_DESC".
Dialog {
    id: popup

    property var topics: []

    Scroll {
        Repeater {
            model: popup.topics

            Card {
                row: true
                padding: Theme.gap

                Icon { name: modelData[0]; size: 64 }
                VBox {
                    spacing: 0

                    Heading { key: modelData[1]; align: Qt.AlignLeft; size: Theme.bodySize + 2 }
                    Body { key: modelData[1] + "_DESC"; align: Qt.AlignLeft; size: Theme.bodySize - 2 }
                }
            }
        }
    }
}
