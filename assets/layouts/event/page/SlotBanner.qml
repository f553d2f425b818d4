import kit

// A notice's picture and period. `big` tells the large kind from the small.
CardButton {
    property bool big: false

    padding: 8

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Icon { name: "menu/notice"; size: 96; anchors.centerIn: parent; grey: true; opacity: 0.4 }
        Icon { objectName: "imgMain"; anchors.fill: parent; fit: Picture.Cover; radius: 10 }
    }
    Caption { objectName: "periodText" }
}
