import kit

// Every floor, for a choice that nothing reads yet.
Dialog {
    title: " "
    frameHeight: 1000

    List {
        objectName: "scroll"
        slot: Button { objectName: "thisBtn"; wide: true }
    }
}
