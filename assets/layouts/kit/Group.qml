import kit

// Free placement, by anchors or coordinates.
Item {
    property Component slot

    Layout.fillWidth: true
}
