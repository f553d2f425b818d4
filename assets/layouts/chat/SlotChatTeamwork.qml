import kit

// A guild's joint operation that still has a place: its line and a way to it.
Card {
    id: slot

    property int look: 0

    property string surface: look === 1 ? "paper" : "night"
    row: true
    padding: 10

    VBox {
        spacing: 0
        Caption { objectName: "contentText"; align: Qt.AlignLeft }
        Caption { objectName: "timeText"; align: Qt.AlignLeft; size: Theme.smallSize }
    }
    SmallButton { objectName: "shortcutBtn"; key: "CHAT.TEAMWORK_GO"; color: Theme.green }
}
