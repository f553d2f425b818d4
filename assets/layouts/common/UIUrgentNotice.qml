import kit

Card {
    x: Theme.gap
    y: 150
    width: parent.width - 2 * x
    row: true
    color: Qt.darker(Theme.red, 1.7)

    Icon { name: "warning" }
    Body { objectName: "noticeText"; align: Qt.AlignLeft }
    IconButton { objectName: "closeBtn"; icon: "close"; color: Theme.red }
}
