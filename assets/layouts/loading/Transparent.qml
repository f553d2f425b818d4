import kit

Blocker {}
