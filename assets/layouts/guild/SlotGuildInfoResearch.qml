import kit

Card {
    padding: 10

    Label { objectName: "nameText"; align: Qt.AlignLeft }
    Caption { objectName: "descText"; align: Qt.AlignLeft }
    Label { objectName: "effectValueText"; align: Qt.AlignRight; color: Theme.green }
}
