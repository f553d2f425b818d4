import kit

// Texts on parchment and under the sky, for the tests of labels that follow their key and what they lie on.
Item {
    Item {
        objectName: "parchment"
        readonly property string surface: "paper"

        Label { objectName: "keyed"; key: "TEST.GREETING" }
        Label { objectName: "written"; key: "TEST.GREETING"; text: "Written" }
    }
    Item {
        objectName: "sky"
        readonly property string surface: "night"
    }
}
