import kit

// A row of the colours that the captain can wear.
List {
    horizontal: true
    implicitHeight: 72
    slot: Component { SlotCaptainCustom { isSwatch: true } }
}
