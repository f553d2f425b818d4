import kit
import "../widgets"

// A gamble on one part's level. Looks: 0 locked, 1 can be raised, 2 at its highest.
Dialog {
    id: upgrade

    property int look: 1

    title: " "

    HBox {
        Spacer {}
        UIObjEnum { objectName: "core" }
    }
    Group {
        implicitHeight: 140
        Icon { objectName: "iconImage"; size: 140; anchors.horizontalCenter: parent.horizontalCenter; grey: upgrade.look === 0 }
        Icon { objectName: "statIconImage"; size: 44; anchors { right: parent.right; rightMargin: 200; bottom: parent.bottom } }
        Burst { objectName: "successFx"; anchors.centerIn: parent }
        Burst { objectName: "failFx"; anchors.centerIn: parent; reach: 50 }
    }
    HBox {
        UIPartsData { objectName: "currentPanel" }
        Icon { name: "arrow"; size: 40; visible: upgrade.look !== 2 }
        UIPartsData { objectName: "nextPanel"; visible: upgrade.look !== 2 }
    }
    Label { objectName: "unlockText"; color: Theme.bad; visible: upgrade.look === 0 }
    Label { objectName: "chanceText"; visible: upgrade.look === 1 }
    Label { key: "VELKORPARTS.MAX_LEVEL"; color: Theme.gold; visible: upgrade.look === 2 }
    CostButton { objectName: "upgradeBtn"; costName: "costText"; key: "VELKORPARTS.UPGRADE"; visible: upgrade.look !== 2 }
    Caption { objectName: "closeHintText" }
}
