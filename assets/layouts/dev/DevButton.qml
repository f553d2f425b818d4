import kit

Item {
    anchors.fill: parent

    IconButton { objectName: "devBtn"; icon: "icon/wrench"; x: 8; y: 520 }
}
