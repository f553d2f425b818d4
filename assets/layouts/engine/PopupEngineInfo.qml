import kit

// What the engine is, and what it makes at its grade.
Dialog {
    Showcase {
        implicitHeight: 200
        color: Theme.amber

        Icon { name: "icon/engine"; size: 150; anchors.centerIn: parent }
    }
    Heading { objectName: "nameText" }
    Badge { objectName: "gradeText"; color: Theme.dusk }
    Body { objectName: "descText" }
    StatRow { objectName: "statSlot1" }
}
