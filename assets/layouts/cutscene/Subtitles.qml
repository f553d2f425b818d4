import kit

// The layout of a SubtitleDisplayer.
Item {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 60 }
    height: 140

    Outlined { objectName: "text1"; anchors.fill: parent; wrap: true; size: Theme.headingSize }
    Outlined { objectName: "text2"; anchors.fill: parent; wrap: true; size: Theme.headingSize }
}
