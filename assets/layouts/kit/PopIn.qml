import kit

// Its parent springs into place whenever it is shown.
Clip {
    id: clip

    property real from: 0.6
    property int duration: Theme.slow
    // Off, the pictures in its parent are scaled unfiltered while it springs, which costs far less: for a popup's frame,
    // whose growing lasts a moment.
    property bool filtered: true

    onPlayingChanged: if (!filtered) Host.spring(clip.parent, playing)

    NumberAnimation { target: clip.parent; property: "scale"; from: clip.from; to: 1; duration: clip.duration; easing.type: Easing.OutBack }
}
