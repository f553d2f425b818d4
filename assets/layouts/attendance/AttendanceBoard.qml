import kit
import "../reward"

// A daily-login board. `decorations` go over its head.
Dialog {
    id: board

    default property alias decorations: head.data

    frameWidth: 680
    titleKey: "ATTENDANCE.TITLE"

    Group {
        id: head
        implicitHeight: 150
        Layout.fillWidth: true

        Looks {
            objectName: "themeObj"
            anchors.fill: parent

            Icon { name: "icon/calendar"; size: 120; color: Theme.amber }
            Icon { name: "icon/flag"; size: 120; color: Theme.red }
            Icon { name: "icon/star"; size: 120; color: Theme.gold }
        }
        VBox {
            anchors { fill: parent; leftMargin: 130 }
            spacing: 2

            Heading { objectName: "boardTitleText"; align: Qt.AlignLeft }
            Caption { objectName: "descText"; align: Qt.AlignLeft }
            Caption { objectName: "speechText"; align: Qt.AlignLeft; color: Theme.leather }
        }
    }
    HBox {
        Icon { name: "clock"; size: 28 }
        Label { key: "ATTENDANCE.NEXT_DAY"; hug: true; size: Theme.smallSize }
        Label { objectName: "refreshTimeText"; hug: true; size: Theme.smallSize }
        Spacer {}
        HBox {
            objectName: "eventTimeObj"
            Layout.fillWidth: false
            Label { objectName: "eventTimeText"; hug: true; size: Theme.smallSize; color: Theme.bad }
        }
    }
    Shelf {
        objectName: "days"
        perRow: 4

        Repeater {
            model: 7
            SlotAttendanceReward { objectName: index }
        }
    }
    Card {
        row: true
        padding: 10

        Body { key: "ATTENDANCE.FINAL_REWARD"; align: Qt.AlignLeft }
        Item {
            implicitWidth: 110
            implicitHeight: 110

            SlotResultRewardBtn { objectName: "rewardSlot"; size: 110 }
            Icon {
                objectName: "rewardCheck"
                name: "check"
                size: 90
                color: Theme.green
                anchors.centerIn: parent

                PopIn { objectName: "checkAnim"; autoPlay: false; from: 2 }
            }
        }
    }
}
