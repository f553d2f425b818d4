import kit

// A panel in a file of its own, for the tests of deferred parts.
VBox {
    objectName: "thirdPanel"
    anchors.fill: parent

    Label { objectName: "label"; text: "Third" }
}
