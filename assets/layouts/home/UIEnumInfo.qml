import kit
import "../widgets"

Item {
    anchors.fill: parent

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14

        UIObjEnum { objectName: "manaInfo"; width: 190 }
        UIObjEnum { objectName: "metalInfo"; width: 150 }
        UIObjEnum { objectName: "essenceInfo"; width: 158 }
        UIObjEnum { objectName: "cashInfo"; width: 158 }
    }
    IconButton {
        objectName: "voyageLogBtn"
        x: 16
        y: 166
        icon: "menu/log"
        key: "VOYAGE.SHORT"

        Icon { objectName: "maxRewardEff"; name: "rays"; color: Theme.gold; size: 130; z: -1; anchors.centerIn: parent }
    }
}
