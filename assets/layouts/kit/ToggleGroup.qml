import kit

// A row of toggles of which at most one is on.
HBox {
    property Item currentToggle: null
    // Whether a tap may switch the one that is on off.
    property bool allowSwitchOff: false

    spacing: Theme.tight
}
