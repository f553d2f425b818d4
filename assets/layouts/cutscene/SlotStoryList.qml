import kit

CardButton {
    id: slot

    // 0 can be replayed, 2 is not reached yet.
    property int look: 0

    row: true
    implicitHeight: 104

    Icon { name: slot.look ? "lock" : "icon/book"; size: 60 }
    VBox {
        spacing: 0
        opacity: slot.look ? 0.6 : 1

        Heading { objectName: "titleText"; align: Qt.AlignLeft }
        Caption { objectName: "descText"; align: Qt.AlignLeft }
    }
}
