import kit
import "../widgets"

// Renews the offers of a tier. The button's looks: 0 free, 1 for a cube, 2 for a cube that the player lacks.
Dialog {
    titleKey: "ALCHEMY.REFRESH_TITLE"

    HBox {
        Spacer {}
        UIObjEnum { objectName: "cubeObj"; implicitWidth: 200 }
    }
    Body { key: "ALCHEMY.REFRESH_DESC" }
    // 0 while a free refresh is on its way, 1 when all of them are there.
    Looks {
        objectName: "freeTimeObj"

        HBox {
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            Icon { name: "clock"; size: 30 }
            Label { key: "ALCHEMY.NEXT_FREE"; hug: true; size: Theme.smallSize }
            Label { objectName: "timeText"; hug: true }
        }
        Label { key: "ALCHEMY.FREE_FULL"; size: Theme.smallSize }
    }
    Button {
        id: refresh

        property int look: 0

        objectName: "refreshBtn"
        primary: true
        implicitWidth: 340
        lacking: look === 2
        color: look === 0 ? Theme.green : Theme.amber

        Row {
            anchors.centerIn: parent
            spacing: Theme.tight

            Outlined { key: "ALCHEMY.REFRESH"; size: Theme.headingSize }
            Outlined { objectName: "freeCountText"; visible: refresh.look === 0; size: Theme.headingSize; color: Theme.gold }
            Outlined { objectName: "cubeCostText"; visible: refresh.look !== 0; size: Theme.headingSize; color: refresh.look === 2 ? Theme.bad : Theme.cream }
        }
    }
}
