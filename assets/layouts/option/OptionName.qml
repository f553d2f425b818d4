import kit

// The name of an option, at the start of its row.
Label {
    align: Qt.AlignLeft
}
