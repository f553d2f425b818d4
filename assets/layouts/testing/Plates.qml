import kit

// Plates of the kit's looks at assorted sizes, for the test that one drawn narrow and widened looks as one drawn whole.
Item {
    Column {
        x: 8
        y: 8
        spacing: 6

        // A popup's frame, a button's face and a card's, a hollow, a badge and a slot's frame.
        Plate { objectName: "frame"; width: 640; height: 431.5; color: Theme.parchment; relief: 4; radius: 34; lip: 6; rim: Theme.brass; rimWidth: 8; outline: Theme.outline; outlineWidth: 4 }
        Plate { objectName: "face"; width: 301; height: 80; color: Theme.amber; radius: Theme.radius; relief: 22; lip: 6; gloss: true; outline: Theme.outline; outlineWidth: Theme.line }
        Plate { objectName: "hollow"; width: 280; height: 52; color: Theme.abyss; relief: -8; radius: Theme.radius - 4; outline: Theme.dusk; outlineWidth: 2 }
        Plate { objectName: "card"; width: 620; height: 112.25; color: Theme.dusk; relief: 16; radius: Theme.radius; lip: 4; outline: Qt.alpha(Theme.leather, 0.7); outlineWidth: 2 }
        Plate { objectName: "badge"; width: 97; height: 34; color: Theme.red; radius: height / 2; relief: 20; outline: Theme.outline; outlineWidth: 2 }
        Plate { objectName: "slot"; width: 212; height: 112; color: Qt.darker(Theme.sky, 1.55); relief: -50; radius: 112 * 0.18; rim: Theme.gold; rimWidth: 6; outline: Theme.outline; outlineWidth: Theme.line }
        Plate { objectName: "square"; width: 150; height: 40; color: Theme.green; relief: 30; rim: Theme.brass; rimWidth: 5; outline: Theme.outline; outlineWidth: Theme.line }
        Plate { objectName: "short"; width: 400; height: 9; color: Theme.violet; radius: 18; relief: 10; lip: 2; gloss: true; outline: Theme.outline; outlineWidth: 1.5 }
    }
}
