import kit
import "../reward"

// As wide as the mailbox, which it covers.
Dialog {
    titleKey: "MAIL.DETAIL"
    frameWidth: 680

    Heading { objectName: "mailTitleText" }
    Caption { objectName: "timeText" }
    Well {
        Layout.fillWidth: true
        implicitHeight: 260

        Body { objectName: "messageText"; anchors { fill: parent; margins: Theme.gap } align: Qt.AlignLeft }
    }
    SlotResultRewardBtn { objectName: "rewardSlot"; size: 120 }
    Caption { objectName: "rewardNameText"; visible: text !== "" }
    Button { objectName: "confirmBtn"; key: "MAIL.RECEIVE"; primary: true; implicitWidth: 300 }
    Button { objectName: "deleteBtn"; key: "MAIL.DELETE"; implicitWidth: 300 }
}
