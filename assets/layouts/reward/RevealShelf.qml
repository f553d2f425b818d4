import kit

// Slots that appear one by one, centred, in room that is kept for all `count` of them.
ScrollBase {
    id: view
    property int count: 0
    property int perRow: 4
    property int slotHeight: Theme.slotSize
    property int maxRows: 4
    readonly property int rows: Math.max(1, Math.min(maxRows, Math.ceil(count / perRow)))
    readonly property Item content: shelf

    objectName: "scroll"
    extent: shelf.height + 2 * shelf.y
    implicitHeight: rows * (slotHeight + shelf.spacing) - shelf.spacing + 2 * shelf.y

    Shelf {
        id: shelf
        x: Math.round((view.width - width) / 2)
        y: Theme.margin
        perRow: view.perRow
        spacing: Theme.margin
    }
}
