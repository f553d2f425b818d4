import kit

// The master of a guild; a tap opens his profile.
CardButton {
    row: true
    padding: 8
    implicitHeight: 112

    Well {
        implicitWidth: 96
        implicitHeight: 96

        Figure { objectName: "captainSD"; anchors { fill: parent; margins: 4 } }
        Icon { objectName: "loadingObj"; name: "icon/hourglass"; size: 48; anchors.centerIn: parent }
    }
    VBox {
        spacing: 0

        HBox {
            Icon { name: "icon/crown"; size: 30 }
            Heading { objectName: "memberNameText"; align: Qt.AlignLeft; elide: true }
        }
        Label { objectName: "memberLevelText"; align: Qt.AlignLeft }
        Caption { objectName: "tagText"; align: Qt.AlignLeft }
    }
}
