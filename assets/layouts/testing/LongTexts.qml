import kit

// Each kind of text of the kit in a place that is too small for its text at its own size, though not once shrunk.
Column {
    readonly property string surface: "night"

    spacing: 10

    // The guide's goal with its progress, in the place that the stage's mission line gives it.
    Body { objectName: "body"; width: 292; height: 68; size: Theme.smallSize; align: Qt.AlignLeft; text: "Raise an enchantment to level 5\n0/1" }
    Label { objectName: "label"; width: 230; height: 40; text: "The season ends in 6d 23:59" }
    Caption { objectName: "caption"; width: 200; height: 54; text: "Clear the stage before its timer runs out" }
    Heading { objectName: "heading"; width: 220; height: 40; text: "Wandering Squall" }
    Title { objectName: "title"; width: 300; height: 48; text: "Guild boss season" }
    Outlined { objectName: "outlined"; width: 160; height: 34; text: "12,345,678 / 99,999" }
    Button { objectName: "button"; width: 200; text: "Claim everything" }
    SmallButton { objectName: "smallButton"; width: 150; text: "Accept all" }
}
