import kit

GridLayout {
    property Component slot

    columns: 2
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap
    Layout.fillHeight: false
    Layout.maximumWidth: 4000
    Layout.alignment: Qt.AlignCenter
}
