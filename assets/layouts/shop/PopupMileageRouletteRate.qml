import kit

Dialog {
    titleKey: "GACHA.CHANCES"

    List {
        objectName: "scroll"
        implicitHeight: 560
        slot: Card {
            row: true
            padding: Theme.tight + 2
            Label { objectName: "nameText"; align: Qt.AlignLeft }
            Label { objectName: "rateText"; hug: true; color: Theme.gold }
        }
    }
}
