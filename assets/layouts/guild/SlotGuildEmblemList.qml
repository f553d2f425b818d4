import kit

// A frame or a picture in the emblem editor. "content" is hidden for a part that the player cannot reach yet.
Tappable {
    implicitWidth: 124
    implicitHeight: 124

    Item {
        objectName: "content"
        anchors.fill: parent

        Well { anchors.fill: parent }
        Item {
            objectName: "frameObj"
            anchors { fill: parent; margins: 10 }
            Icon { objectName: "frameImage"; anchors.fill: parent }
        }
        Item {
            objectName: "thumbObj"
            anchors { fill: parent; margins: 12 }
            Icon { objectName: "thumbImage"; anchors.fill: parent; radius: width / 2 }
        }
        Veil {
            objectName: "lockObj"
            Label { objectName: "lockText"; anchors.centerIn: parent; color: Theme.cream; size: Theme.smallSize }
        }
        Rectangle {
            objectName: "selectObj"
            anchors.fill: parent
            color: "transparent"
            radius: Theme.radius
            border.color: Theme.amber
            border.width: 5
        }
    }
}
