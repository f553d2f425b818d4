import kit

// Panels of which only the one in sight is made, for the tests of deferred parts; the third is a file of its own.
Page {
    Group {
        Layout.fillHeight: true

        Group { objectName: "firstPlace"; anchors.fill: parent; slot: VBox { objectName: "firstPanel"; anchors.fill: parent; Label { objectName: "label"; text: "First" } } }
        Group { objectName: "secondPlace"; anchors.fill: parent; slot: VBox { objectName: "secondPanel"; anchors.fill: parent; Label { text: "Second" } } }
        Group { objectName: "thirdPlace"; anchors.fill: parent }
    }
}
