import kit

// Look 0 is a grade, looks 1 and 2 the two tiers of awakening.
Item {
    id: stars
    property int size: 28
    property int look: 0
    property int count: 0
    // The stars made so far, of which the first `count` show: a row that shows another hero makes none anew.
    property int made: 0
    readonly property string star: look === 1 ? "grade/awakened" : look === 2 ? "grade/ascended" : "star"

    implicitWidth: row.width
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Row {
        id: row
        anchors.centerIn: parent
        spacing: -stars.size / 5

        Repeater {
            model: stars.made

            Icon { name: stars.star; size: stars.size; visible: index < stars.count }
        }
    }
}
