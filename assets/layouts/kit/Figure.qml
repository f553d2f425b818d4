import kit

// A moving figure or prefab (ui::FigureView). It stands on its bottom edge and fills its size unless `fit` is off.
Diorama {
    objectName: "figure"
    implicitWidth: 240
    implicitHeight: 240
    fit: true
    Layout.alignment: Qt.AlignCenter
}
