import kit

Card {
    PartySummary {
        SmallButton { objectName: "partyEditBtn"; key: "FORMATION.EDIT"; icon: "edit" }
    }
}
