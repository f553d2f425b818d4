import kit

// Add a FootnoteList to it for footnotes.
Card {
    // Off where the card is itself the explanation.
    property alias tappable: icon.tappable

    objectName: "ability"
    padding: Theme.gap

    HBox {
        ObjSpecialAbility {
            id: icon

            objectName: "objAbility"

            Icon { name: "sparkle"; anchors.centerIn: parent; grey: true; visible: icon.look === 0 }
        }
        VBox {
            spacing: 0

            Heading { objectName: "abilityNameText"; align: Qt.AlignLeft; size: Theme.bodySize + 2 }
            Body { objectName: "abilityDescText"; align: Qt.AlignLeft; size: Theme.bodySize - 2; visible: text !== "" }
        }
    }
}
