import kit

// Texts on parchment and under the sky, for the tests of labels that follow their key and what they lie on, and of icons.
Item {
    Item {
        objectName: "parchment"
        readonly property string surface: "paper"

        Label { objectName: "keyed"; key: "COMMON.CONFIRM" }
        Label { objectName: "written"; key: "COMMON.CONFIRM"; text: "Written" }
        Outlined { objectName: "outlined"; text: "Outlined" }
        Title { objectName: "title"; text: "Title" }
    }
    Item {
        objectName: "sky"
        readonly property string surface: "night"

        Icon { objectName: "icon"; name: "star" }
    }
}
