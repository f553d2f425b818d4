import kit

// One fight of a raid.
Card {
    row: true
    padding: 8
    Layout.fillWidth: true

    VBox {
        spacing: 0
        Heading { objectName: "nameText"; align: Qt.AlignLeft }
        Caption { objectName: "timeText"; align: Qt.AlignLeft }
    }
    Icon { objectName: "heartBreakObj"; name: "icon/heart"; size: 30; color: Theme.red }
    Icon { objectName: "finishObj"; name: "icon/sword"; size: 30 }
    Label { objectName: "damageText"; hug: true; color: Theme.gold }
}
