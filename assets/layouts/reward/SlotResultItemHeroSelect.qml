SelectSlot {
    HeroPortrait { objectName: "portrait" }
}
