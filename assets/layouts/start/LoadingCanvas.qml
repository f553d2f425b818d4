import kit

Item {
    id: canvas

    property real progress: 0

    anchors.fill: parent

    Blocker {}
    Picture { anchors.fill: parent; sprite: "title/dawn" }
    Logo { y: 60; anchors.horizontalCenter: parent.horizontalCenter }
    Vessel { x: 56; y: 430; rotation: -4 }
    Outlined { objectName: "loadingText"; y: 1070; width: parent.width; size: Theme.headingSize }
    Bar { x: 100; y: 1130; width: 520; color: Theme.amber; value: canvas.progress }
}
