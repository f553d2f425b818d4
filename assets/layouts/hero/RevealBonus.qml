import kit

// A bonus, and what it becomes when `compares`.
HBox {
    property alias name: before.objectName
    property alias afterName: after.objectName
    property bool compares: false

    Label { id: before; align: Qt.AlignLeft }
    Icon { name: "arrow"; size: 24; color: Theme.good; visible: parent.compares }
    Label { id: after; hug: true; color: Theme.good; visible: parent.compares }
}
