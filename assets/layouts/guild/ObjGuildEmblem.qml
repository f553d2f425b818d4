import kit

// One frame of a guild emblem, filling its place, with the guild's picture in the frame's round window.
Item {
    objectName: "emblem"
    anchors.fill: parent

    Icon { objectName: "frameImage"; anchors.fill: parent }
    Icon {
        objectName: "thumbnail"
        width: parent.width * 0.56
        height: width
        radius: width / 2
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: parent.height * 0.02
    }
}
