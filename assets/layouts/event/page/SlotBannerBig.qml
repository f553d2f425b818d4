import kit

// A notice with a large picture.
SlotBanner { big: true; implicitHeight: 300 }
