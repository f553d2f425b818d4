import kit

// A grade condition. Look 1: met.
Well {
    id: line

    property int look: 0

    implicitHeight: 56
    Layout.fillWidth: true

    HBox {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

        Icon { name: line.look ? "star" : "star_off"; size: 36 }
        Label { id: desc; objectName: "descText"; align: Qt.AlignLeft }
        Icon { name: "check"; size: 32; visible: line.look === 1 }
    }
}
