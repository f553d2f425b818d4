import kit

// Lets a value text light up for a moment: `restart()` it, or bind it as a ui::Clip.
Clip {
    id: flash

    property Item valueText: parent
    property color defaultTextColor: Theme.cream
    property color directionTextColor: Theme.gold
    property int directionTime: Theme.slow

    autoPlay: false
    onPlayingChanged: valueText.color = playing ? directionTextColor : defaultTextColor

    NumberAnimation { target: flash.valueText; property: "scale"; from: 1.2; to: 1; duration: flash.directionTime }
}
