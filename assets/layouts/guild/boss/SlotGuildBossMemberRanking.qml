import kit

// A member's purifications. Looks: 0 to 2 the podium, 3 a later rank, 4 the player's own row.
Card {
    id: row

    property int look: 3
    property bool mine: false
    // Narrower, for the fight's corner beside the boss.
    property bool compact: false

    row: true
    padding: 8
    spacing: compact ? 4 : Theme.gap
    selected: mine

    Item {
        implicitWidth: row.compact ? 36 : 56
        implicitHeight: 44

        Icon { name: "trophy"; size: row.compact ? 32 : 40; visible: row.look <= 2; color: row.look === 0 ? Theme.gold : row.look === 1 ? Theme.mist : Theme.leather; anchors.centerIn: parent }
        Icon { name: "star"; size: row.compact ? 30 : 36; visible: row.look === 4; anchors.centerIn: parent }
        Label { objectName: "rankingText"; anchors.centerIn: parent; size: Theme.smallSize; visible: row.look === 3 }
    }
    VBox {
        spacing: 2

        Label { objectName: "nameText"; align: Qt.AlignLeft; elide: true }
        Bar { objectName: "purifySlider"; Layout.fillWidth: true; implicitHeight: 16; color: Theme.magic }
    }
    Label { objectName: "purifyCountText"; hug: true; color: Theme.magic }
}
