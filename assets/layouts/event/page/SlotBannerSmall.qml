import kit

// A notice with a small picture.
SlotBanner { implicitHeight: 140 }
