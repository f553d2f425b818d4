import kit
import "../widgets"

Page {
    titleKey: "COMMON.EVENT"
    header: UIObjEnum { objectName: "enumObj"; implicitWidth: 170 }

    Card {
        objectName: "slotHolidayEvent"
        padding: Theme.tight

        Group {
            implicitHeight: 230
            Layout.fillWidth: true

            Icon { objectName: "bannerImg"; anchors.fill: parent; fit: Picture.Cover; radius: 20 }
            Column {
                anchors { left: parent.left; top: parent.top; margins: Theme.gap }
                width: parent.width * 0.6
                Outlined { objectName: "titleText"; align: Qt.AlignLeft; width: parent.width }
                Outlined { objectName: "pointText"; align: Qt.AlignLeft; width: parent.width; color: Theme.gold }
                Outlined { objectName: "descText"; align: Qt.AlignLeft; width: parent.width; size: Theme.smallSize; wrap: true }
            }
            // The period comes in a dark ink, so it sits on a strip of parchment over the picture.
            Rectangle {
                property string surface: "paper"

                anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
                width: period.implicitWidth + 2 * Theme.gap
                height: period.implicitHeight + Theme.tight
                radius: Theme.radius
                color: Qt.alpha(Theme.parchment, 0.92)

                Label { id: period; objectName: "periodText"; size: Theme.smallSize; hug: true; anchors.centerIn: parent }
            }
        }
    }
    HBox {
        Layout.fillWidth: false
        Icon { name: "clock"; size: 30 }
        Label { key: "COMMON.LIMIT_TIME_NO_COLON"; hug: true }
        Label { objectName: "timeText"; hug: true; color: Theme.gold }
    }
    List { objectName: "scroll"; columns: 3; slot: SlotHolidayEventShop {} emptyKey: "INAPP.EMPTY" }
}
