import kit

// The stories of one event, under its title.
VBox {
    Heading { objectName: "groupTitleText"; color: Theme.gold }
    VBox { objectName: "slots"; slot: Component { SlotStoryList {} } }
}
