import kit

// A card that is tapped as a whole.
Tappable {
    default property alias items: card.items
    property alias overlay: card.overlay
    property alias row: card.row
    property alias padding: card.padding
    property alias spacing: card.spacing
    property alias selected: card.selected
    property alias color: card.color

    implicitWidth: card.implicitWidth
    implicitHeight: card.implicitHeight
    pressedScale: 0.98
    Layout.fillWidth: true

    Card { id: card; anchors.fill: parent }
}
