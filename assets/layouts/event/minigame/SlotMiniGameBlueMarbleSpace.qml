import kit

// One space of the dice board. Looks: 0 plain, 1 the piece passes, 2 the piece stands here.
Item {
    id: space

    property int look: 0

    implicitWidth: 108
    implicitHeight: 108

    Plate {
        anchors.fill: parent
        radius: 16
        color: space.look === 0 ? Theme.tan : space.look === 1 ? Theme.gold : Theme.amber
        relief: 30
        outline: Theme.outline
        outlineWidth: Theme.line
    }
    Icon { objectName: "iconImage"; size: 62; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 } }
    Outlined { objectName: "amountText"; size: Theme.smallSize; hug: true; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 } }
    // The piece, standing or passing.
    Icon {
        visible: space.look > 0
        name: "icon/flag"
        size: 52
        color: space.look === 2 ? Theme.red : Theme.violet
        anchors { right: parent.right; top: parent.top; margins: -10 }
    }
}
