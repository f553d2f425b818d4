import kit

// For the tests of layouts that are loaded before they are wanted.
Card {
    Label { objectName: "label"; text: "Early" }
    ItemSlot { objectName: "slot" }
}
