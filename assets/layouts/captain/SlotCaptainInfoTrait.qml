import kit

// A trait. Looks: 0 not learned, 1 and 2 learned, in the style of a low or a high tier.
ItemSlot {
    id: trait

    property int look: 0

    size: 84
    portrait: true
    color: [Theme.slate, Theme.sky, Theme.violet][look]

    selected: select.look === 1

    Item {
        id: select

        // Look 1: the trait that the panel below explains.
        property int look: 0

        objectName: "selectType"
    }
    Outlined { objectName: "levelText"; size: Theme.smallSize; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -4 } }
}
