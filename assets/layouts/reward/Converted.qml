import kit

// Laid over a reward that the player already had: after a moment it darkens, and its children spring in.
Plate {
    id: veil

    anchors.fill: parent
    color: Qt.alpha(Theme.abyss, 0.72)
    radius: Theme.radius

    Clip {
        PropertyAction { target: veil; property: "opacity"; value: 0 }
        PauseAnimation { duration: 450 }
        ParallelAnimation {
            NumberAnimation { target: veil; property: "opacity"; to: 1; duration: Theme.quick }
            NumberAnimation { target: veil; property: "scale"; from: 0.7; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }
}
