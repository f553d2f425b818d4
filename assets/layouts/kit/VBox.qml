import kit

ColumnLayout {
    property Component slot

    spacing: Theme.gap
    Layout.fillHeight: false
    Layout.maximumWidth: 4000
    Layout.alignment: Qt.AlignCenter
}
