import kit

// Rises and fades each time that it is shown.
Row {
    id: gain

    property alias icon: icon.name
    property int line: 0

    x: -width / 2
    opacity: 0
    visible: false

    Icon { id: icon; objectName: "icon"; size: 32 }
    Outlined { objectName: "amountText"; color: Theme.gold }
    Clip {
        objectName: "rise"
        PropertyAction { target: gain; property: "opacity"; value: 1 }
        NumberAnimation { target: gain; property: "y"; from: -34 * gain.line; to: -60 - 34 * gain.line; duration: 700; easing.type: Easing.OutCubic }
        NumberAnimation { target: gain; property: "opacity"; to: 0; duration: Theme.slow }
    }
}
