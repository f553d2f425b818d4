import kit

// The star `target` shrinks and swells to the size of `to`, once the best hero's `grade` reaches it.
SequentialAnimation {
    id: swell

    property Item target
    property int grade: 1
    property int to: 1
    // A swell beyond the best grade takes no time and changes nothing.
    readonly property bool isDue: to <= grade

    // Between the shrinking and the swelling, when the swell is due.
    signal swelling()

    NumberAnimation { target: swell.target; property: "scale"; to: 0.6; duration: swell.isDue ? 260 : 0; easing.type: Easing.InBack }
    ScriptAction { script: if (swell.isDue) swell.swelling() }
    NumberAnimation { target: swell.target; property: "scale"; to: 1 + 0.3 * Math.min(swell.to, swell.grade); duration: swell.isDue ? 480 : 0; easing.type: Easing.OutElastic }
}
