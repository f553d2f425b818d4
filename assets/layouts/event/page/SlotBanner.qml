import kit

// A notice's picture and period: the large kind with the period under a picture as wide as the card, the small kind
// with it beside a smaller one. Either shows the whole picture.
CardButton {
    property bool big: false

    padding: 8
    row: !big

    Well {
        Layout.fillWidth: big
        Layout.fillHeight: true
        Layout.preferredWidth: big ? -1 : 288
        Icon { name: "menu/notice"; size: 96; anchors.centerIn: parent; grey: true; opacity: 0.4 }
        Icon { objectName: "imgMain"; anchors { fill: parent; margins: 4 } fit: Picture.Contain; radius: 10 }
    }
    Caption { objectName: "periodText" }
}
