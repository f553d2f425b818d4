import kit
import "../widgets"

// The page over the starry coast's board: the map's strength and relic pieces, shovels, the gun, and the tools.
Page {
    transparent: true
    titleKey: "CONTENTS.COAST_TITLE"
    header: HBox {
        UIObjEnum { objectName: "coastCoin"; implicitWidth: 150 }
        UIObjEnum { objectName: "powerStar"; implicitWidth: 150 }
        UIObjEnum { objectName: "cash"; implicitWidth: 150 }
    }

    Card {
        Label { objectName: "mapNameText" }
        HBox {
            Caption { key: "COAST.MAP_HP"; hug: true }
            Bar { objectName: "hpSlider"; color: Theme.green; Layout.fillWidth: true }
        }
        HBox {
            objectName: "relicList"
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: 5
                Looks {
                    objectName: "piece" + index
                    Layout.fillWidth: false
                    Icon { name: "icon/shard"; size: 40; grey: true; opacity: 0.5 }
                    Icon { name: "icon/shard"; size: 40; color: Theme.gold }
                }
            }
        }
    }
    // In a row above the board, which fills the middle of the screen.
    HBox {
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        spacing: 64

        IconButton { objectName: "researchBtn"; icon: "icon/flask"; key: "COAST.RESEARCH" }
        IconButton { objectName: "relicBtn"; icon: "menu/relics"; key: "COAST.RELICS" }
        IconButton { objectName: "passBtn"; icon: "menu/pass"; key: "COAST.PASS" }
        IconButton { objectName: "shopTokenBtn"; icon: "menu/tokens"; key: "COAST.SHOP" }
    }
    Spacer {}
    Card {
        row: true

        Icon { name: "icon/shovel"; size: 44 }
        VBox {
            spacing: 0
            Label { objectName: "shovelCountText"; align: Qt.AlignLeft }
            Caption { objectName: "shovelTimeText"; align: Qt.AlignLeft }
        }
        IconButton { objectName: "buyShovelBtn"; icon: "plus"; size: 56 }
        Tappable {
            id: gun
            property int look: 0
            objectName: "coastGunBtn"
            implicitWidth: 200
            implicitHeight: 88

            Plate { anchors.fill: parent; radius: Theme.radius; color: gun.look === 1 ? Theme.red : Theme.dusk; outline: Theme.outline; outlineWidth: 2 }
            Column {
                anchors.centerIn: parent
                Icon { name: "icon/cannon"; size: 40; anchors.horizontalCenter: parent.horizontalCenter }
                Outlined { objectName: "coastGunText"; size: Theme.smallSize }
            }
        }
    }
    HBox {
        objectName: "inUseObj"
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        Outlined { key: "COAST.GUN_AIMING"; color: Theme.gold; hug: true }
        Outlined { objectName: "inUseText"; hug: true }
    }
    HBox {
        IconButton { objectName: "homeBtn"; icon: "home"; key: "TAB.HOME" }
        Spacer {}
        Button { objectName: "changeBtn"; key: "COAST.CHANGE" }
        Button { objectName: "sweepBtn"; key: "COAST.SWEEP" }
    }
}
