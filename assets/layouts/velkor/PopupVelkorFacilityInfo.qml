import kit

// What a facility is, and what it gives at its level.
Dialog {
    HBox {
        Icon { objectName: "facilityImage"; size: 120; radius: Theme.radius }
        VBox {
            Heading { objectName: "nameText"; align: Qt.AlignLeft }
            Badge { objectName: "levelText"; color: Theme.dusk; Layout.alignment: Qt.AlignLeft }
        }
    }
    Body { objectName: "descText" }
    StatRow { objectName: "statDoubleSlot1" }
    StatRow { objectName: "statDoubleSlot2" }
}
