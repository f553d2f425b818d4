import kit

// One level of the floor battles' pass, with its two tracks.
Card {
    row: true
    padding: 8
    Layout.fillWidth: true

    Title { objectName: "levelText"; implicitWidth: 90; Layout.fillWidth: false }
    PassReward { objectName: "baseRewardBtn"; slotName: "baseRewardSlot" }
    Spacer {}
    PassReward { objectName: "goldRewardBtn"; slotName: "goldRewardSlot" }
}
