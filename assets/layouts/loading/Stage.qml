import kit

Fade { color: Theme.night }
