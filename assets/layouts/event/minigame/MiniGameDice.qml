import kit

// A die that shows `look` + 1 pips.
Item {
    id: die

    property int look: 0
    readonly property int lookCount: 6
    // Which of the nine places of a 3 x 3 grid hold a pip, for each face.
    readonly property var faces: [[4], [0, 8], [0, 4, 8], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]]

    implicitWidth: 132
    implicitHeight: 132

    Plate { anchors.fill: parent; radius: 26; color: Theme.cream; relief: 40; outline: Theme.outline; outlineWidth: Theme.line }
    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: 10

        Repeater {
            model: 9
            Rectangle {
                width: 26
                height: 26
                radius: 13
                color: die.look === 0 ? Theme.red : Theme.ink
                opacity: die.faces[Math.max(0, Math.min(die.look, 5))].indexOf(index) >= 0 ? 1 : 0
            }
        }
    }
}
