import kit

// A row of the styles that the captain can wear.
List {
    horizontal: true
    implicitHeight: 104
    spacing: 8
    slot: Component { SlotCaptainCustom {} }
}
