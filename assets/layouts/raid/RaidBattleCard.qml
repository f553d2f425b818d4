import kit

// One summoned raid boss, for a UIRaidBattleInfo: who, how hurt, its hearts and its time.
Card {
    property bool compact: false

    row: true
    padding: compact ? 8 : Theme.gap
    Layout.fillWidth: true

    ItemSlot {
        objectName: "bossThumb"
        size: compact ? 84 : 112
        grade: 5
        portrait: true
        tappable: false
        Icon { objectName: "bossAttributeImage"; size: 32; x: -4; y: -4 }
    }
    VBox {
        spacing: 2

        HBox {
            Heading { objectName: "bossNameText"; align: Qt.AlignLeft }
            Label { objectName: "tierLevelText"; align: Qt.AlignRight; color: Theme.gold; implicitWidth: 200; Layout.fillWidth: false }
        }
        Bar { objectName: "hpSlider"; color: Theme.red; implicitHeight: 22; Layout.fillWidth: true }
        Caption { objectName: "hpText"; align: Qt.AlignLeft; size: Theme.smallSize }
        HBox {
            RaidHearts { size: 28 }
            Caption { objectName: "timeText"; align: Qt.AlignRight }
            Icon { name: "clock"; size: 26 }
        }
    }
    overlay: Badge { objectName: "battleObj"; key: "RAID.IN_BATTLE"; color: Theme.amber; anchors { right: parent.right; top: parent.top; margins: -6 } }
}
