import kit

// Readable over pictures and over the battle.
Label { outlineWidth: Theme.line }
