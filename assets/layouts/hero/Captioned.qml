import kit

// Something with a word below it.
VBox {
    default property alias items: row.data
    property alias key: label.key
    property alias text: label.text

    spacing: 2

    HBox { id: row; spacing: Theme.tight; Layout.fillWidth: false }
    Label { id: label; size: Theme.smallSize; color: paper ? Theme.faintInk : Theme.mist }
}
