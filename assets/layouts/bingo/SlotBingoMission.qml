import kit

// Looks: 1 in progress, 2 claimable, 3 claimed.
Card {
    id: mission

    property int look: 1

    row: true
    padding: 12
    selected: look === 2

    VBox {
        spacing: 2

        Label { objectName: "titleText"; align: Qt.AlignLeft }
        Caption { objectName: "descText"; align: Qt.AlignLeft; wrap: false }
        HBox {
            Bar { objectName: "progress"; Layout.fillWidth: true; implicitHeight: 24 }
            Label { objectName: "countText"; hug: true; size: Theme.smallSize }
        }
    }
    VBox {
        Layout.fillWidth: false
        implicitWidth: 150

        SmallButton { objectName: "claimBtn"; key: "MISSION.CLAIM"; visible: mission.look === 2; redDot: true; color: Theme.green }
        Label { visible: mission.look === 1; key: "MISSION.IN_PROGRESS"; size: Theme.smallSize }
        Label { visible: mission.look === 3; key: "MISSION.CLAIMED"; size: Theme.smallSize }
    }
}
