import kit

// A plate of its own copy of a layout, for the test of a backdrop that comes as the copy goes.
Plate { color: "blue"; x: 100; y: 900; width: 128; height: 128 }
