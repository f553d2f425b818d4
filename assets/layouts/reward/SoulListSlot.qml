import kit

// Look 1 has too few souls.
Tappable {
    id: entry
    property int look: 0

    implicitWidth: Theme.slotSize
    implicitHeight: Theme.slotSize

    SlotResultReward { objectName: "rewardSlot"; lacking: entry.look === 1; opacity: lacking ? 0.6 : 1 }
    Veil { objectName: "blockObj" }
    SelectedMark { objectName: "selectObj" }
}
