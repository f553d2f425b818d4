import kit

// A line that the game writes: a raid won, a hero drawn, a member who joined.
Well {
    id: slot

    property int look: 0

    implicitHeight: box.implicitHeight + 2 * Theme.gap
    Layout.fillWidth: true

    HBox {
        id: box
        anchors { fill: parent; margins: Theme.gap }
        Icon { name: "icon/flag"; size: 32 }
        Caption { objectName: "contentText"; align: Qt.AlignLeft; color: Theme.gold }
        Caption { objectName: "timeText"; hug: true; size: Theme.smallSize }
    }
}
