import kit

// Stacks its children, or with `row` lines them up. `overlay` takes items that are placed freely over it.
CardFace {
    id: card

    default property alias items: box.data
    property alias overlay: cover.data
    property alias spacing: box.rowSpacing
    property bool row: false
    property int padding: Theme.gap + 4

    implicitWidth: box.implicitWidth + 2 * padding
    implicitHeight: box.implicitHeight + 2 * padding + lip
    Layout.fillWidth: true

    GridBox {
        id: box
        anchors { fill: parent; margins: card.padding; bottomMargin: card.padding + card.lip }
        columns: card.row ? 99 : 1
        columnSpacing: rowSpacing
    }
    Item { id: cover; anchors.fill: parent }
}
