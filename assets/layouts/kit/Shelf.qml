import kit

// Items of their own size, side by side and centred, in rows of `perRow`.
Grid {
    property Component slot
    property int perRow: 99

    columns: Math.max(1, Math.min(perRow, visibleChildren.length))
    spacing: Theme.gap
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter
    Layout.alignment: Qt.AlignCenter
    // A grid whose items are all hidden before it is first shown keeps the height that they had.
    Layout.preferredHeight: visibleChildren.length ? -1 : 0
}
