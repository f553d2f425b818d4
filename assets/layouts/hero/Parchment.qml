import kit

// The sheet under a hero's stage. Its edge lies outside the room that it gives to its content.
Group {
    id: sheet

    default property alias items: room.data
    readonly property string surface: "paper"

    implicitHeight: 600
    Layout.topMargin: 16
    Layout.bottomMargin: 20

    Plate {
        anchors { fill: parent; margins: -18; bottomMargin: -24 }
        color: Theme.parchment
        relief: 4
        radius: 28
        lip: 4
        rim: Theme.brass
        rimWidth: 5
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    Item { id: room; anchors.fill: parent }
}
