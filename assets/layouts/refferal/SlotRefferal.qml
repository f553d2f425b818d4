import kit

// A player: captain, name, level and last time aboard.
CardButton {
    row: true
    padding: 8

    Item {
        implicitWidth: 110
        implicitHeight: 110

        Figure { objectName: "captainSD"; anchors.fill: parent }
        Icon { objectName: "loadingObj"; name: "refresh"; size: 48; anchors.centerIn: parent; opacity: 0.6 }
    }
    VBox {
        spacing: 2

        Label { objectName: "nameText"; align: Qt.AlignLeft }
        Caption { objectName: "levelText"; align: Qt.AlignLeft; wrap: false }
        Caption { objectName: "loginText"; align: Qt.AlignLeft; wrap: false; size: Theme.smallSize }
    }
}
