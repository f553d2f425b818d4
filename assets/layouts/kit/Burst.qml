import kit

// Sparks that fly from its position once. The layout of a UIParticleCallback.
Clip {
    id: burst

    property real reach: 90
    property int sparkCount: 8
    property int duration: 500
    property real progress: 1

    NumberAnimation { target: burst; property: "progress"; from: 0; to: 1; duration: burst.duration; easing.type: Easing.OutCubic }

    // Sparks exist only while they fly, or between the rounds of an endless burst: at the end they are wholly faded out.
    children: Repeater {
        model: burst.playing || burst.progress < 1 ? burst.sparkCount : 0

        Icon {
            readonly property real angle: 2 * Math.PI * index / burst.sparkCount
            readonly property real distance: burst.reach * burst.progress * (index % 2 ? 0.7 : 1)

            name: "sparkle"
            size: burst.reach * 0.4
            x: Math.cos(angle) * distance - size / 2
            y: Math.sin(angle) * distance - size / 2
            opacity: Math.min(1, 3 * (1 - burst.progress))
        }
    }
}
