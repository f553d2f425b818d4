import kit

// The picture of a component (ObjComponent): its "icon" in a frame whose `look` is its grade less one, coloured as the
// other things of that grade name are (a rare part as rare equipment).
ItemSlot {
    property int look: 0

    grade: look
    tappable: false

    Badge { objectName: "levelText"; color: Theme.dusk; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -10 } }
}
