import kit

// A value between two bounds: what bars and sliders share.
Item {
    id: range

    property real value: 0
    property real minValue: 0
    property real maxValue: 1
    property bool wholeNumbers: false
    readonly property real share: maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0

    function setValue(wanted) {
        const rounded = wholeNumbers ? Math.round(wanted) : wanted
        const clamped = Math.max(minValue, Math.min(maxValue, rounded || 0))
        if (clamped === value)
            return
        value = clamped
        Host.notify(range, "change")
    }

    Layout.fillWidth: true
}
