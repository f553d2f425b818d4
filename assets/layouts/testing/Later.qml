import kit

// For the tests of a screen whose layout is loaded after start-up, before its first opening.
Dialog {
    Label { objectName: "label"; text: "Later" }
}
