import kit

// A member in the fight: position, figure, the tickets left and the battles fought.
Card {
    row: true
    padding: 8

    Item {
        implicitWidth: 96
        implicitHeight: 96

        Figure { objectName: "captainSD"; anchors.fill: parent }
        Icon { objectName: "captainLoadingObj"; name: "clock"; size: 40; anchors.centerIn: parent }
    }
    VBox {
        spacing: 2

        HBox {
            Looks {
                objectName: "positionType"
                Layout.fillWidth: false

                Icon { name: "trophy"; size: 28 }
                Icon { name: "star"; size: 28 }
                Icon { name: "star_off"; size: 28 }
            }
            Label { objectName: "nameText"; align: Qt.AlignLeft; elide: true }
        }
        Label { objectName: "totalCountText"; align: Qt.AlignLeft; size: Theme.smallSize }
    }
    HBox {
        Layout.fillWidth: false
        spacing: 2

        // A spent ticket is greyed over.
        Item {
            implicitWidth: 44
            implicitHeight: 44
            Icon { name: "resultreward/icon_resultitem_1800"; size: 40; anchors.centerIn: parent }
            Icon { objectName: "ticketEffect1"; name: "close"; size: 36; color: Theme.bad; anchors.centerIn: parent }
        }
        Item {
            implicitWidth: 44
            implicitHeight: 44
            Icon { name: "resultreward/icon_resultitem_1800"; size: 40; anchors.centerIn: parent }
            Icon { objectName: "ticketEffect2"; name: "close"; size: 36; color: Theme.bad; anchors.centerIn: parent }
        }
    }
}
