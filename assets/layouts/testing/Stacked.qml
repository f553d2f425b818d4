import kit

// A column of rows inside a dialog, which stacks what it holds.
Dialog {
    VBox { objectName: "column" }
}
