import kit

Dialog {
    frameWidth: 560

    SlotResultReward { objectName: "rewardSlot"; size: 140 }
    Heading { objectName: "nameText"; wrap: true }
    Divider {}
    Body { objectName: "descText"; Layout.minimumHeight: 70 }
}
