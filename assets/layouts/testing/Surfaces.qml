import kit

// Texts on parchment and under the sky, for the tests of labels that follow their key and what they lie on, and of icons
// and where a box places them.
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
    VBox {
        objectName: "box"
        width: 300

        Icon { objectName: "centred"; name: "star" }
        Icon { objectName: "leftward"; name: "star"; Layout.alignment: Qt.AlignLeft }
    }
}
