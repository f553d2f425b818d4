import kit

// A figure of the return with its icon.
HBox {
    property alias icon: icon.name
    property alias textName: label.objectName
    Icon { id: icon; size: 36 }
    Label { id: label; align: Qt.AlignLeft }
}
