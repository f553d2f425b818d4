import kit

// The boosts that run now.
Dialog {
    titleKey: "EVENT.BOOST_TITLE"

    List {
        objectName: "scroll"
        implicitHeight: 560
        emptyKey: "EVENT.BOOST_EMPTY"
        slot: SlotEventBoost {}
    }
}
