import kit

// Floats its children gently up and down.
Item {
    id: bob

    property real reach: 8
    property int period: 1600

    transform: Translate {
        SequentialAnimation on y {
            running: bob.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: -bob.reach; duration: bob.period / 2; easing.type: Easing.InOutSine }
            NumberAnimation { from: -bob.reach; to: 0; duration: bob.period / 2; easing.type: Easing.InOutSine }
        }
    }
}
