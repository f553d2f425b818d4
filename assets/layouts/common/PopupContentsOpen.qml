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

            PopIn { objectName: "entrance"; from: 0.2 }
        }
    }
    Title { objectName: "nameText"; color: Theme.gold }
    Body { objectName: "descText" }
}
