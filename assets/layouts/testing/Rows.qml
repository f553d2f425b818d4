import kit

// A list of buttons that is longer than its place, for the tests of scrolling.
Page {
    Scroll {
        objectName: "scroll"
        Repeater {
            model: 24
            Button { objectName: "row" + index; text: "Row " + index }
        }
    }
}
