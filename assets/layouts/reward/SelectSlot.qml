import kit

// An entry to choose: its children over a "nameText".
Tappable {
    default property alias picture: frame.data

    implicitWidth: 134
    implicitHeight: 168
    children: [
        CardFace { anchors.fill: parent },
        Item { id: frame; x: 11; y: 12; width: Theme.slotSize; height: Theme.slotSize },
        Label { objectName: "nameText"; size: Theme.smallSize; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 } },
        Badge { objectName: "ownObj"; key: "SELECT.OWNED"; color: Theme.green; visible: false; height: 28; x: 2; y: 2 },
        SelectedMark { objectName: "selectedObj"; outline: Theme.amber }
    ]
}
