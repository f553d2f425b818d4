import kit

// Look 1 has too few souls.
Tappable {
    id: entry
    property int look: 0
    property bool blocked: false

    implicitWidth: Theme.slotSize
    implicitHeight: Theme.slotSize

    SlotResultReward { objectName: "rewardSlot"; lacking: entry.look === 1; opacity: lacking ? 0.6 : 1 }
    // Made only for the hero that the choice is for, which cannot be its own fodder: a veil in every slot was a fair
    // share of making a page of souls.
    Loader { active: entry.blocked; anchors.fill: parent; sourceComponent: Veil {} }
    SelectedMark { objectName: "selectObj" }
}
