import kit

// A vessel of the list. Looks: 0 owned, 1 flown, 2 not owned.
ItemSlot {
    id: slot

    property int look: 0

    size: 136
    portrait: true
    grade: look === 2 ? 0 : 3
    grey: look === 2

    Badge { objectName: "flownBadge"; key: "VELKOR.FLOWN"; visible: slot.look === 1; color: Theme.green; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 } }
    Icon { name: "lock"; size: 36; visible: slot.look === 2; anchors { right: parent.right; top: parent.top; margins: 4 } }
    Rectangle {
        objectName: "selectObj"
        anchors { fill: parent; margins: -5 }
        radius: Theme.radius
        color: "transparent"
        border { color: Theme.gold; width: 4 }
    }
}
