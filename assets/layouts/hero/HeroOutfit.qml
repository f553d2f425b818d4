import kit
import "../equipment"

// A hero's abilities and what it wears. The layout of a HeroAbilities.
VBox {
    objectName: "abilities"

    Card {
        row: true
        padding: Theme.gap

        Captioned { key: "KNIGHT.SKILL"; ObjSpecialAbility { objectName: "skillBtn"; color: look ? Theme.violet : Theme.sky; grey: false } }
        Captioned {
            key: "KNIGHT.GRADE_ABILITIES"

            ObjSpecialAbility { objectName: "gradeEffect3" }
            ObjSpecialAbility { objectName: "gradeEffect4" }
            ObjSpecialAbility { objectName: "gradeEffect5" }
        }
        Captioned { key: "KNIGHT.TAB_AWAKEN"; ObjSpecialAbility { objectName: "objAwakenEffect" } }
        Captioned { key: "KNIGHT.HIDDEN"; ObjSpecialAbility { objectName: "objReveal"; look: 2 } }
    }
    Card {
        row: true
        padding: Theme.gap

        Captioned {
            key: "KNIGHT.TAB_EQUIP"

            HBox {
                objectName: "equipSlots"

                SlotEquipMount { objectName: "Weapon"; part: 1; size: 88 }
                SlotEquipMount { objectName: "Armor"; part: 2; size: 88 }
                SlotEquipMount { objectName: "Accessory"; part: 3; size: 88 }
            }
        }
        Captioned { key: "KNIGHT.EMBLEM"; SlotEmblem { objectName: "slotEmblem"; size: 88 } }
        Captioned { key: "KNIGHT.CARRYING_EFFECT"; CarryingEffectButton { size: 88 } }
    }
}
