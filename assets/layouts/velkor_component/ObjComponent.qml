import kit

// The picture of a component (ObjComponent): its "icon" in a frame whose `look` is its grade less one.
ItemSlot {
    property int look: 0

    grade: look + 1
    tappable: false

    Badge { objectName: "levelText"; color: Theme.dusk; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -10 } }
}
