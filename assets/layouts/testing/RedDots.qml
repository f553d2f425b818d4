import kit

// Buttons with and without the red dot that their layout gives them, for the test that a dot given at the start shows.
Item {
    Column {
        x: 8
        y: 8
        spacing: 12

        Button { objectName: "marked"; text: "Marked"; redDot: true }
        Button { objectName: "plain"; text: "Marked" }
    }
}
