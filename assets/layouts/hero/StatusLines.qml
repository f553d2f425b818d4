import kit

// A line of a name and its value for each of `names`.
VBox {
    id: lines

    property var names

    spacing: 4

    Repeater {
        model: lines.names

        SlotStatLevel { objectName: modelData; implicitHeight: 38 }
    }
}
