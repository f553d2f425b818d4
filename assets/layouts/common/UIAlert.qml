import kit

Modal {
    Trim {
        anchors.verticalCenter: parent.verticalCenter
        height: box.implicitHeight + 72

        VBox {
            id: box
            anchors { fill: parent; margins: 36 }
            spacing: Theme.margin

            Body { objectName: "descText"; size: Theme.headingSize }
            Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
        }
    }
}
