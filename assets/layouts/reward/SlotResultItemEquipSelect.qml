import "../equipment"

SelectSlot {
    SlotEquip { objectName: "slotEquip" }
    HeroFace {}
}
