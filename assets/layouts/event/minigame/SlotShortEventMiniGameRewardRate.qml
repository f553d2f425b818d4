import kit

// One find of the quarry ("titleText") and its chance ("valueText").
StatRow {}
