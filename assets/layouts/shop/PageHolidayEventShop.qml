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
            Outlined { objectName: "periodText"; size: Theme.smallSize; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap } align: Qt.AlignLeft }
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
