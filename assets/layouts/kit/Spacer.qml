import kit

// Takes the free room of its box.
Item {
    Layout.fillWidth: !(parent instanceof ColumnLayout)
    Layout.fillHeight: parent instanceof ColumnLayout
}
