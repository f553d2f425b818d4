import kit

// Items of their own size, side by side and centred, in rows of `perRow`. Given the `room` that it may take across,
// it puts no more in a row than fit in it, so that larger items wrap rather than overflow.
Grid {
    property Component slot
    property int perRow: 99
    property real room: 0

    readonly property real widest: {
        if (room <= 0) return 0;
        let most = 0;
        for (let i = 0; i < visibleChildren.length; ++i) most = Math.max(most, visibleChildren[i].width);
        return most;
    }
    readonly property int fitting: widest > 0 ? Math.floor((room + spacing) / (widest + spacing)) : perRow

    columns: Math.max(1, Math.min(perRow, fitting, visibleChildren.length))
    spacing: Theme.gap
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter
    Layout.alignment: Qt.AlignCenter
    // A grid whose items are all hidden before it is first shown keeps the height that they had.
    Layout.preferredHeight: visibleChildren.length ? -1 : 0
}
