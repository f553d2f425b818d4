import kit

Dialog {
    Heading { objectName: "titleText" }
    Group {
        implicitHeight: 260
        Layout.fillWidth: true

        Icon { objectName: "bannerImage"; anchors.fill: parent; fit: Picture.Cover; radius: 20 }
        Icon { objectName: "iconImage"; size: 96; anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap } }
    }
    Body { objectName: "descText1" }
    Caption { objectName: "descText2" }
    Button { objectName: "shopBtn"; key: "INAPP.TO_SHOP"; primary: true }
}
