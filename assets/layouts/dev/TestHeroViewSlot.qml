import kit

Card {
    implicitWidth: 180
    Layout.fillWidth: true

    Label { objectName: "heroText"; size: 20 }
    Label { objectName: "stoneText"; size: 20 }
}
