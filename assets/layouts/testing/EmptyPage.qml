import kit

// A page of the kit with nothing in it: what the first openings of the screens are measured beside.
Page {}
