import kit

// Points at what the code lays it over, from beside it.
Pointer { z: 10 }
