import kit

// Two halves that meet as `cover` goes from 0 to 1.
Blocker {
    id: curtain

    property real cover: 0
    readonly property real duration: 0.6  // seconds

    Repeater {
        model: [-1, 1]

        Row {
            x: curtain.width / 4 * (1 + modelData * (3 - 2 * curtain.cover))

            Repeater {
                model: 5

                Rectangle {
                    width: curtain.width / 10
                    height: curtain.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal

                        GradientStop { position: 0; color: Qt.darker(Theme.red, 3) }
                        GradientStop { position: 0.4; color: Qt.darker(Theme.red, 1.4) }
                        GradientStop { position: 1; color: Qt.darker(Theme.red, 3) }
                    }

                    Rectangle { y: parent.height - 120; width: parent.width; height: 24; color: Theme.brass }
                }
            }
        }
    }
    Icon { name: "title/helm"; size: 220; anchors.centerIn: parent; opacity: curtain.cover; rotation: 90 * curtain.cover }
}
