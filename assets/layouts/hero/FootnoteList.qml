import kit

VBox {
    objectName: "footnoteList"
    spacing: Theme.tight

    Divider {}
    Repeater {
        model: 4

        SlotHeroFootnote { objectName: "footnote" + index }
    }
}
