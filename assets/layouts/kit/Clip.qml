import kit

// Its animations run one after another, from the start whenever it is shown. `ScriptAction { script: clip.mark("x") }`
// raises the event "x" on the way, and the end raises "finish".
Item {
    id: clip

    default property alias steps: sequence.animations
    property bool autoPlay: true
    property alias loops: sequence.loops
    readonly property bool playing: sequence.running

    function mark(name) { Host.notify(clip, name) }
    function play() { sequence.start() }
    function restart() { sequence.restart() }
    function complete() { sequence.complete() }
    function rewind() {
        sequence.restart()
        sequence.stop()
    }

    // Not while its layout is being made: that hides it before anyone sees it, and its showing starts it anew.
    onVisibleChanged: {
        if (!visible)
            sequence.stop()
        else if (autoPlay && !Host.making)
            sequence.restart()
    }
    Component.onCompleted: if (visible && autoPlay && !Host.making) sequence.start()

    SequentialAnimation { id: sequence; onFinished: clip.mark("finish") }
}
