import kit

// A raid boss's row of hearts, for `childrenOf("heartList")`.
Row {
    id: row

    property int size: 44

    objectName: "heartList"
    spacing: 4
    Layout.alignment: Qt.AlignHCenter

    Repeater {
        model: 5
        SlotRaidBossHeart { objectName: "heart" + index; size: row.size }
    }
}
