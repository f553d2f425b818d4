import kit

// `count` lit stars out of `total`.
Row {
    id: stars

    property int count: 0
    property int total: count
    property int size: 32

    spacing: -size / 8
    Layout.alignment: Qt.AlignCenter

    Repeater {
        model: stars.total

        Star { lit: index < stars.count; size: stars.size }
    }
}
