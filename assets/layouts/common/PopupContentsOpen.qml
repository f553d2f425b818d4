import kit
import "../reward"

Celebration {
    titleKey: "CONTENTS.NEWLY_OPEN"

    Showcase {
        implicitHeight: 280

        Icon {
            objectName: "contentsImage"
            anchors.centerIn: parent
            size: 180

            Icon { name: "icon/key"; anchors.fill: parent; visible: parent.sprite === "" && !Array.from(illustrations.children).some(child => child.visible) }
            // Each is named for the content that it stands for.
            Item {
                id: illustrations
                objectName: "illustrations"
                anchors.fill: parent

                Icon { objectName: "Gacha"; name: "resultreward/icon_resultitem_1000"; anchors.fill: parent }
                Icon { objectName: "EnchantTab"; name: "menu/enchant"; anchors.fill: parent }
                Icon { objectName: "EngineTab"; name: "menu/engine"; anchors.fill: parent }
                Icon { objectName: "KnightsTab"; name: "menu/heroes"; anchors.fill: parent }
                Icon { objectName: "VelkorTab"; name: "menu/vessel"; anchors.fill: parent }
                Icon { objectName: "HeroTovin"; name: "knightthumb/thum_1002"; anchors.fill: parent }
                Icon { objectName: "PartyEdit"; name: "menu/party"; anchors.fill: parent }
                Icon { objectName: "BossStage"; name: "menu/boss"; anchors.fill: parent }
                Icon { objectName: "Return"; name: "menu/return"; anchors.fill: parent }
            }
            PopIn { objectName: "entrance"; from: 0.2 }
        }
    }
    Title { objectName: "nameText"; color: Theme.gold }
    Body { objectName: "descText" }
}
