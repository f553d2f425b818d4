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

            Icon { name: "icon/key"; anchors.fill: parent; visible: parent.sprite === "" && illustrations.visibleChildren.length === 0 }
            // Each is named for the content that it stands for.
            Item {
                id: illustrations
                objectName: "illustrations"
                anchors.fill: parent

                Icon { objectName: "Gacha"; name: "resultreward/icon_resultitem_1000"; anchors.fill: parent }
            }
            PopIn { objectName: "entrance"; from: 0.2 }
        }
    }
    Title { objectName: "nameText"; color: Theme.gold }
    Body { objectName: "descText" }
}
