import kit

// The vessel's engine: its grade, the reinforce steps of the grade and the button that takes the next.
// The up button's looks: 0 a reinforce too dear, 1 a reinforce, 2 an upgrade too dear, 3 an upgrade.
Sheet {
    HBox {
        Heading { objectName: "gradeText"; hug: true }
        Spacer {}
        IconButton { objectName: "infoBtn"; icon: "info" }
    }
    Card {
        row: true

        Icon { name: "icon/engine"; size: 96; Burst { objectName: "produceEffect"; reach: 70; anchors.centerIn: parent } }
        VBox {
            spacing: Theme.tight

            Label { objectName: "manaText"; align: Qt.AlignLeft }
            Bar { objectName: "periodBar"; implicitHeight: 18; color: Theme.sky }
            HBox {
                Layout.fillWidth: true

                Label { key: "ENGINE.REINFORCE"; hug: true; size: Theme.smallSize }
                Badge { objectName: "reinforceCountText"; color: Theme.dusk }
                Spacer {}
            }
        }
    }
    Shelf {
        objectName: "markers"
        perRow: 10
        spacing: Theme.tight
        slot: Item {
            property int look: 0

            width: 48
            height: 48

            Icon { name: "star"; size: 44; anchors.centerIn: parent; grey: parent.look === 0 }
            Burst { objectName: "effectObj"; reach: 40; anchors.centerIn: parent }
        }
    }
    Spacer {}
    HBox {
        Item {
            implicitWidth: 280
            implicitHeight: Theme.tapSize

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.tight

                Switch { objectName: "autoToggle" }
                Label { key: "ENGINE.AUTO_REINFORCE"; hug: true; anchors.verticalCenter: parent.verticalCenter }
            }
            Veil { objectName: "autoLock" }
        }
        Spacer {}
        Button {
            id: up

            property int look: 0

            objectName: "upBtn"
            implicitWidth: 320
            implicitHeight: 104
            primary: true
            color: look >= 2 ? Theme.violet : Theme.amber
            lacking: look === 0 || look === 2

            Column {
                anchors.centerIn: parent

                Outlined { objectName: "reinforceStateText"; visible: up.look <= 1; size: Theme.headingSize; anchors.horizontalCenter: parent.horizontalCenter }
                Outlined { objectName: "upgradeStateText"; visible: up.look >= 2; size: Theme.headingSize; anchors.horizontalCenter: parent.horizontalCenter }
                Outlined { objectName: "upCostText"; color: up.look === 0 || up.look === 2 ? Theme.bad : Theme.cream; anchors.horizontalCenter: parent.horizontalCenter }
            }
            Burst { objectName: "reinforceEffect"; reach: 90; anchors.centerIn: parent }
            Burst { objectName: "upgradeEffect"; reach: 140; sparkCount: 12; anchors.centerIn: parent }
        }
    }
}
