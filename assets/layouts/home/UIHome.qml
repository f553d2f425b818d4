import kit

Sheet {
    HBox {
        CardButton {
            objectName: "captainRoomBtn"
            implicitWidth: 340
            implicitHeight: 164
            row: true
            padding: Theme.gap

            Showcase {
                implicitWidth: 130
                implicitHeight: 130
                Layout.fillWidth: false
                Figure { objectName: "captainFigure"; anchors.fill: parent }
            }
            VBox {
                spacing: Theme.tight
                Caption { key: "HOME.CAPTAIN"; align: Qt.AlignLeft }
                Heading { objectName: "userNameText"; align: Qt.AlignLeft; elide: true }
                Badge { objectName: "userLevelText"; color: Theme.sky; Layout.alignment: Qt.AlignLeft }
            }
        }
        Tappable {
            id: homeward
            // Open, or locked.
            property int look: 0
            objectName: "returnBtn"
            implicitWidth: 300
            implicitHeight: 164

            Face { color: homeward.look === 0 ? Theme.amber : Theme.slate }
            VBox {
                anchors { fill: parent; margins: Theme.gap; bottomMargin: Theme.gap + 4 }
                spacing: 0
                Icon { name: "menu/return"; size: 68; grey: homeward.look === 1 }
                Outlined { key: "HOME.RETURN"; size: Theme.headingSize }
                Outlined { key: "HOME.RETURN_HINT"; size: Theme.smallSize; outlineWidth: 2 }
            }
            Icon { name: "lock"; size: 34; x: 10; y: 10; visible: homeward.look === 1 }
        }
    }
    GridBox {
        columns: 3
        Layout.fillHeight: true

        Tile { objectName: "missionBtn"; icon: "menu/missions"; key: "HOME.MISSIONS" }
        Tile { objectName: "alchemyBtn"; icon: "menu/alchemy"; key: "MAIN.ALCHEMY" }
        Tile { objectName: "velkorPartsBtn"; icon: "menu/parts"; key: "HOME.PARTS" }
        Tile { objectName: "shopTokenBtn"; icon: "menu/tokens"; key: "HOME.TOKEN_SHOP" }
        Tile { objectName: "relicBtn"; icon: "menu/relics"; key: "HOME.RELICS" }
        Tile { objectName: "guildBtn"; icon: "menu/guild"; key: "TAB.GUILD" }
    }
}
