import kit

// The layout of a RecyclingScrollList. Slots bring their own length. Across the scrolling, a single column stretches
// them and several centre them in their cells. `mixed` is for slots whose lengths differ.
ScrollBase {
    id: list

    property int columns: 1
    property real spacing: Theme.gap
    property bool mixed: false
    property int count: 0
    property alias emptyKey: empty.key
    readonly property Item content: contentItem
    readonly property real cellSize: ((horizontal ? height : width) + spacing) / columns - spacing
    property bool stretch: columns === 1 && !horizontal

    // The cell of each slot placed so far, by slot. Slots are pooled, so each is seen once and placing it again only
    // writes numbers: scrolling makes no script garbage.
    readonly property var cells: new Map()

    function place(item, cell, start) {
        if (!cells.has(item)) {
            item.widthChanged.connect(() => align(item))
            item.heightChanged.connect(() => align(item))
        }
        cells.set(item, cell)
        item[horizontal ? "x" : "y"] = start
        align(item)
    }

    // Across the scrolling, a slot is stretched or centred in its cell.
    function align(item) {
        const cell = cells.get(item)
        if (cell === undefined)
            return
        if (stretch)
            item[horizontal ? "height" : "width"] = cellSize
        const size = horizontal ? item.height : item.width
        item[horizontal ? "y" : "x"] = Math.round(cell * (cellSize + spacing) + (cellSize - size) / 2)
    }

    function alignAll() {
        for (const item of cells.keys()) {
            if (item && item.parent)
                align(item)
            else
                cells.delete(item)
        }
    }

    function refill() { Host.notify(list, "scroll") }

    implicitHeight: horizontal ? 200 : 520
    onCellSizeChanged: alignAll()
    onStretchChanged: alignAll()
    // At once, so that a list that a layout has just made taller shows its new rows in the same picture.
    onWidthChanged: refill()
    onHeightChanged: refill()

    Column {
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0 && empty.key !== ""
        spacing: Theme.gap

        Icon { name: "cloud"; size: 96; anchors.horizontalCenter: parent.horizontalCenter }
        Caption { id: empty; width: list.width; size: Theme.bodySize }
    }
}
