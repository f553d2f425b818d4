import kit

// A tab of the panels of the captain's page.
Tab {
    color: Theme.sky
    implicitHeight: 72
}
