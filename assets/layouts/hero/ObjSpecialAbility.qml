import kit

// Looks: 0 not yet opened, 1 open, 2 open and the captain's. Also the frame of a skill and of a hidden ability.
ItemSlot {
    property int look: 1

    size: 88
    portrait: true
    color: [Theme.slate, Theme.amber, Theme.violet][look]
    grey: look === 0
}
