import kit

SelectSlot {
    ItemSlot { grade: 1; tappable: false }
}
