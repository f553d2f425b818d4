import kit

// A tab of the main screen: stands on the bottom menu, below the battle, and stacks its content.
Item {
    id: sheet

    default property alias items: box.data
    property alias overlay: cover.data
    property alias spacing: box.spacing
    property int sheetHeight: Theme.sheetHeight

    anchors.fill: parent

    Trim {
        id: board
        y: sheet.height - Theme.menuHeight - sheet.sheetHeight
        height: sheet.sheetHeight + Theme.menuHeight + 40

        WorldCover { y: board.radius }
    }
    VBox {
        id: box
        anchors { fill: parent; margins: 16; topMargin: board.y + Theme.margin; bottomMargin: Theme.menuHeight + Theme.gap }
    }
    Item { id: cover; anchors.fill: parent }
}
