import kit

// Marks the tab that the code lays it over.
Ring { z: 10 }
