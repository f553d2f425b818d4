import kit

// A small coloured tag: "NEW", "Lv. 12", "x2".
Plate {
    property alias key: label.key
    property alias text: label.text

    implicitWidth: label.implicitWidth + 26
    implicitHeight: 34
    color: Theme.red
    radius: height / 2
    relief: 20
    outline: Theme.outline
    outlineWidth: 2
    Layout.alignment: Qt.AlignCenter

    Outlined { id: label; anchors.fill: parent; size: Theme.smallSize; outlineWidth: 2 }
}
