import "."

// Items of their own size, side by side and centred, in rows of `columns`.
Grid {
    property Component slot

    columns: 99
    spacing: Theme.gap
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter
    Layout.alignment: Qt.AlignCenter
}
