import kit

// The chances of each rarity in one creation.
Dialog {
    titleKey: "ALCHEMY.CHANCES"

    VBox {
        objectName: "rates"
        spacing: Theme.tight

        Repeater {
            model: 4

            Heading { objectName: String(index); color: Theme.grades[index + 1] }
        }
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true; implicitWidth: 300 }
}
