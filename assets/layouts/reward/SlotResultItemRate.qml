import kit

Well {
    implicitWidth: 280
    implicitHeight: 60
    outlineWidth: 0
    relief: 0
    Layout.fillWidth: true

    HBox {
        anchors { fill: parent; leftMargin: Theme.tight; rightMargin: Theme.gap + 4 }

        Icon { objectName: "iconImage"; size: 50; radius: 10 }
        Label { objectName: "nameText"; align: Qt.AlignLeft }
        Label { objectName: "rateText"; hug: true }
    }
}
