import kit

Fade { color: Theme.cream }
