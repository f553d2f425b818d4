import kit

// Its parent springs into place whenever it is shown.
Clip {
    id: clip

    property real from: 0.6
    property int duration: Theme.slow

    NumberAnimation { target: clip.parent; property: "scale"; from: clip.from; to: 1; duration: clip.duration; easing.type: Easing.OutBack }
}
