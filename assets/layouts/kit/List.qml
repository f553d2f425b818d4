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

    function place(item, cell, start) {
        const across = size => Math.round(cell * (cellSize + spacing) + (cellSize - size) / 2)
        if (stretch)
            item[horizontal ? "height" : "width"] = Qt.binding(() => cellSize)
        item.x = horizontal ? start : Qt.binding(() => across(item.width))
        item.y = horizontal ? Qt.binding(() => across(item.height)) : start
    }

    function refill() { Host.notify(list, "scroll") }

    implicitHeight: horizontal ? 200 : 520
    onWidthChanged: Qt.callLater(refill)
    onHeightChanged: Qt.callLater(refill)

    Column {
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0 && empty.key !== ""
        spacing: Theme.gap

        Icon { name: "cloud"; size: 96; anchors.horizontalCenter: parent.horizontalCenter }
        Caption { id: empty; width: list.width; size: Theme.bodySize }
    }
}
