import kit

// A hero placed in a facility (FacilityHeroObj). It strolls along its band by `offset`, in design pixels from the
// band's middle, and reacts when tapped.
Tappable {
    property real offset: 0

    x: (parent.width - width) / 2 + offset
    width: 84
    height: parent.height
    pressedScale: 1
    sound: ""

    Figure { objectName: "heroSD"; anchors.fill: parent }
}
