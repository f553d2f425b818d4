import kit

Dialog {
    titleKey: "RAID.SETTLED"
    acknowledged: true

    GridBox {
        columns: 2
        implicitWidth: 360
        Layout.fillWidth: false

        Label { key: "RAID.CLEARED_COUNT"; align: Qt.AlignLeft }
        Heading { objectName: "winCountText"; align: Qt.AlignRight; color: Theme.green }
        Label { key: "RAID.FAILED_COUNT"; align: Qt.AlignLeft }
        Heading { objectName: "loseCountText"; align: Qt.AlignRight }
    }
    RaidRewardShelf {}
}
