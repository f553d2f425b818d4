import kit

DuelBoard {
    // Arena, or temple.
    property int look: 0

    icon: look ? "icon/crown" : "icon/swords"

    SideSlots {}
}
