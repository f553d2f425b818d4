import kit

// Makes anything a toggle. The nearest item above with a `currentToggle` property is its group.
Tappable {
    id: toggle

    property bool isOn: false
    readonly property Item group: {
        let above = parent
        while (above && above.currentToggle === undefined)
            above = above.parent
        return above
    }

    function setOn(on, reports) {
        if (on === isOn)
            return
        isOn = on
        if (group && on) {
            const previous = group.currentToggle
            group.currentToggle = toggle
            if (previous && previous !== toggle)
                previous.setOn(false, reports)
        }
        if (reports && isOn === on)
            Host.notify(toggle, "change")
    }

    sound: "Tab"
    onTapped: setOn(!isOn || (group !== null && !group.allowSwitchOff), true)
    Component.onCompleted: if (group && isOn) group.currentToggle = toggle
}
