import kit

VBox {
    implicitWidth: 200
    Layout.fillWidth: true
    spacing: 0

    Label { objectName: "titleText"; size: 20; align: Qt.AlignLeft }
    Input { objectName: "input"; Layout.fillWidth: true }
}
