import kit

// A tab of the panels of the knight's page.
Tab {
    color: Theme.sky
    implicitHeight: 72
    available: enabled
}
