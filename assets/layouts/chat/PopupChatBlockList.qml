import kit

Dialog {
    titleKey: "CHAT.BLOCK_TITLE"

    Label { objectName: "blockCountText"; align: Qt.AlignRight }
    Group {
        implicitHeight: 520
        Layout.fillWidth: true

        List {
            objectName: "scroll"
            anchors.fill: parent
            spacing: Theme.tight
            slot: Card {
                row: true
                padding: 10

                Label { objectName: "nameText"; align: Qt.AlignLeft; elide: true }
                SmallButton { objectName: "unblockBtn"; key: "CHAT.UNBLOCK"; color: Theme.dusk }
            }
        }
        Body { objectName: "emptyObj"; key: "CHAT.BLOCK_EMPTY"; anchors.centerIn: parent; width: parent.width }
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
