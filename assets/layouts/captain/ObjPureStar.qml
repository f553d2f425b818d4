import kit

// The pure stars of a stage's three grades, each shown once met.
Row {
    property int size: 32

    spacing: 2

    Repeater {
        model: 3

        Item {
            width: size
            height: size

            Icon { name: "star_off"; size: parent.width; anchors.centerIn: parent }
            Icon { objectName: "pureStar" + (index + 1); name: "star"; size: parent.width; anchors.centerIn: parent; visible: false }
        }
    }
}
