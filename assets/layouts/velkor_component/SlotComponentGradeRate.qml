import kit

// The chance of one grade at the workshop's level, and at the next or, at the last level, alone.
Well {
    id: rate

    property bool isMax: false

    implicitHeight: 52
    Layout.fillWidth: true

    HBox {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

        Item {
            property int look: 0

            objectName: "gradeType"
            implicitWidth: 170
            implicitHeight: 40

            Label { objectName: "gradeText"; anchors.fill: parent; align: Qt.AlignLeft; color: Theme.grades[Math.min(parent.look, Theme.grades.length - 1)] }
        }
        Spacer {}
        Label { objectName: "currentText"; visible: !rate.isMax; hug: true }
        Icon { name: "arrow"; size: 28; color: Theme.good; visible: !rate.isMax }
        Label { objectName: "nextText"; visible: !rate.isMax; hug: true; color: Theme.good }
        Label { objectName: "maxText"; visible: rate.isMax; hug: true; color: Theme.gold }
    }
}
