import kit

// Readable over pictures and over the battle: outlined as wide as the theme's line.
Label { outlined: true }
