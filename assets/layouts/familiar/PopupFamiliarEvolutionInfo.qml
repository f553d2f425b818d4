import kit

// How a familiar evolves.
Dialog {
    titleKey: "FAMILIAR.EVOLVE"

    Body { key: "FAMILIAR.EVOLUTION_INFO" }
}
