import kit
import "../reward"

// Looks: 0 a mail with a reward, 1 a notice, 2 the mail that an ad pays for.
CardButton {
    id: mail

    property int look: 0
    property bool isDeleted: false

    row: true
    padding: 10

    Item {
        implicitWidth: 92
        implicitHeight: 92

        SlotResultRewardBtn { objectName: "rewardSlot"; size: 92 }
        Icon { visible: mail.look === 1; name: "info"; size: 72; anchors.centerIn: parent }
        RedDot { objectName: "unreadObj" }
    }
    // Takes what the buttons leave, so that a long title moves no button.
    VBox {
        spacing: 2
        Layout.preferredWidth: 0

        Label { objectName: "titleText"; align: Qt.AlignLeft; elide: true }
        // What the reward is, and what a box holds.
        Caption { objectName: "rewardText"; align: Qt.AlignLeft; visible: text !== "" }
        Caption { objectName: "timeText"; align: Qt.AlignLeft; size: Theme.smallSize }
    }
    SmallButton {
        objectName: "receiveBtn"
        visible: !mail.isDeleted && mail.look === 0
        key: "MAIL.RECEIVE"
        color: Theme.green
    }
    SmallButton {
        objectName: "deleteBtn"
        visible: !mail.isDeleted && mail.look === 1
        key: "MAIL.DELETE"
        color: Theme.dusk
    }
    SmallButton {
        objectName: "watchBtn"
        visible: !mail.isDeleted && mail.look === 2
        key: "MAIL.WATCH"
        icon: "ad"
        color: Theme.sky
    }
}
