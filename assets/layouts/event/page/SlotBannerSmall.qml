import kit

// A notice with a strip of a picture.
SlotBanner { implicitHeight: 200 }
