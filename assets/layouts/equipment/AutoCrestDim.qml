import kit

// Covers the whole screen while crests roll by themselves, and lets the crests be seen.
Tappable {
    objectName: "autoStopDimBtn"
    visible: false
    anchors.fill: parent
    pressedScale: 1
    z: 1

    Rectangle { anchors.fill: parent; color: Theme.abyss; opacity: 0.3 }
    Ribbon { key: "EQUIP.AUTOCREST_STOP"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin } }
}
