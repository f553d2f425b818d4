import kit

// One line of the standings. A tap opens that player's profile.
CardButton {
    id: slot

    // The place: 1 to 3 have a medal, 0 a number.
    property int look: 0

    objectName: "thisBtn"
    row: true

    Item {
        implicitWidth: 80
        implicitHeight: 80

        Icon { visible: slot.look > 0; name: "icon/medal"; size: 72; anchors.centerIn: parent; color: [Theme.gold, Theme.gold, Theme.mist, Theme.leather][slot.look] }
        Title { objectName: "rankText"; anchors.centerIn: parent; hug: true }
    }
    Well {
        implicitWidth: 88
        implicitHeight: 88
        Figure { objectName: "captainSD"; anchors { fill: parent; margins: 4 } }
    }
    VBox {
        spacing: 0

        Heading { objectName: "nameText"; align: Qt.AlignLeft }
        HBox {
            Label { objectName: "levelText"; hug: true }
            Caption { objectName: "titleText"; align: Qt.AlignLeft }
        }
    }
    Label { objectName: "scoreText"; hug: true }
    Badge { objectName: "meObj"; key: "ARENA.ME"; color: Theme.green }
}
