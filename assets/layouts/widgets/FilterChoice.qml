import kit

// One choice of the filter.
Tab {
    Layout.minimumWidth: 56
    iconSize: 48
}
