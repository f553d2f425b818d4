import kit

// For the tests of a layout that is wanted while it is still loading in the background.
Card {
    Label { objectName: "label"; text: "Wanted" }
    Bar { objectName: "bar" }
}
