import kit

// A figure with its icon, a "valueText" and a "plusText".
Well {
    property alias icon: icon.name

    implicitWidth: 300
    implicitHeight: 60
    Layout.fillWidth: true

    HBox {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.tight

        Icon { id: icon; size: 42 }
        Heading { objectName: "valueText"; align: Qt.AlignLeft }
        Label { objectName: "plusText"; hug: true; size: Theme.smallSize; color: Theme.good }
    }
}
