import kit

Range {
    id: slider

    readonly property bool down: grip.pressed

    implicitWidth: 240
    implicitHeight: Theme.tapSize

    Bar {
        anchors { fill: parent; margins: 20 }
        color: Theme.amber
        value: slider.share
    }
    Knob { id: knob; x: Math.round(slider.share * (slider.width - width)) }
    MouseArea {
        id: grip

        function follow() {
            const share = (mouseX - knob.width / 2) / (width - knob.width)
            slider.setValue(slider.minValue + share * (slider.maxValue - slider.minValue))
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: follow()
        onPositionChanged: follow()
    }
}
