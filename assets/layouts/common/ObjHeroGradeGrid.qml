import kit

// Look 0 is a grade, looks 1 and 2 the two tiers of awakening.
Item {
    id: stars
    property int size: 28
    property int look: 0
    property int count: 0

    implicitWidth: row.width
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Row {
        id: row
        anchors.centerIn: parent
        spacing: -stars.size / 5

        Repeater {
            model: stars.count

            Icon { name: ["star", "grade/awakened", "grade/ascended"][stars.look]; size: stars.size }
        }
    }
}
