import kit

// The logo over the first seconds of the stage.
Logo {
    // "in", then "out".
    property string phase

    x: 30
    y: phase === "out" ? -height : 100
    opacity: phase === "in" ? 1 : 0

    Behavior on y { NumberAnimation { duration: 900; easing.type: Easing.InBack } }
    Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.InQuad } }
}
