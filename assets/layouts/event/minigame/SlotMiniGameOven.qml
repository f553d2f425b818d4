import kit

VBox {}
