import kit

Dialog {
    titleKey: "FORMATION.GUARDIANS"

    Icon { name: "icon/shield"; size: 120 }
    Body { key: "FORMATION.GUARDIAN_DESC" }
}
