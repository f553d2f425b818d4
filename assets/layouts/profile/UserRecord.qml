import kit

// A line of the player's record.
StatRow {
    Layout.fillWidth: true
}
