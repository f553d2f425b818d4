import kit

// The four tier effects of a familiar.
Dialog {
    titleKey: "FAMILIAR.EFFECTS"

    HBox {
        Layout.fillWidth: false

        Icon { objectName: "attributeImg"; size: 44 }
        ObjFamiliarGrade { objectName: "objFamiliarGrade" }
        Heading { objectName: "levelText"; hug: true }
    }
    VBox {
        objectName: "effects"
        spacing: Theme.tight

        Repeater {
            model: 4

            SlotFamiliarEffect { objectName: String(index) }
        }
    }
}
