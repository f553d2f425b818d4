import kit

// A live event or a standing gacha as a banner, with its end date and red dot.
CardButton {
    implicitHeight: 220
    padding: 8

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Icon { name: "menu/events"; size: 96; anchors.centerIn: parent; grey: true; opacity: 0.4 }
        Icon { objectName: "bannerImage"; anchors.fill: parent; fit: Picture.Cover; radius: 10 }
    }
    Caption { objectName: "periodText" }

    overlay: RedDot { objectName: "reddotObj" }
}
