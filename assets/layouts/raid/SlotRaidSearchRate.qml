import kit

Card {
    row: true
    padding: 10
    Layout.fillWidth: true

    Label { objectName: "nameText"; align: Qt.AlignLeft }
    Label { objectName: "rateText"; hug: true; color: Theme.gold }
}
