import kit

// A member's card with the member's figure. Position looks: 0 master, 1 deputy, 2 member.
Tappable {
    implicitWidth: 220
    implicitHeight: 250

    Card {
        anchors.fill: parent
        padding: 8

        Item {
            implicitHeight: 130
            Layout.fillWidth: true

            Figure { objectName: "captainSD"; anchors.fill: parent }
            Icon { objectName: "loadingObj"; name: "clock"; size: 40; anchors.centerIn: parent }
        }
        HBox {
            spacing: 4

            Looks {
                objectName: "positionLooks"
                Layout.fillWidth: false

                Icon { name: "trophy"; size: 26 }
                Icon { name: "star"; size: 26 }
                Icon { name: "star_off"; size: 26 }
            }
            Label { objectName: "memberLevelText"; hug: true; size: Theme.smallSize }
            Label { objectName: "tagText"; hug: true; size: Theme.smallSize; color: Theme.gold }
        }
        Label { objectName: "memberNameText"; elide: true }
    }
}
