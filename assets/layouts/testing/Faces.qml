import kit

// Faces of buttons beside plates given the theme's looks by hand, for the test that a face takes the theme's unless it
// is given its own, and wears the theme's rim when told to.
Item {
    Column {
        x: 8
        y: 8
        spacing: 6

        Item { objectName: "face"; width: 301; height: 80; Face { color: Theme.amber } }
        Plate { objectName: "plate"; width: 301; height: 80; color: Theme.amber; radius: Theme.radius; relief: 22; lip: 6; gloss: true; outline: Theme.outline; outlineWidth: Theme.line }
        Item { objectName: "givenFace"; width: 200; height: 64; Face { color: Theme.sky; radius: 4; outline: Theme.brass; outlineWidth: 1 } }
        Plate { objectName: "givenPlate"; width: 200; height: 64; color: Theme.sky; radius: 4; relief: 22; lip: 6; gloss: true; outline: Theme.brass; outlineWidth: 1 }
        Item { objectName: "rimmedFace"; width: 200; height: 64; Face { color: Theme.dusk; lip: 4; rimmed: true } }
        Plate { objectName: "rimmedPlate"; width: 200; height: 64; color: Theme.dusk; radius: Theme.radius; relief: 22; lip: 4; gloss: true; outline: Theme.outline; outlineWidth: Theme.line; rim: Theme.brass; rimWidth: Theme.line }
    }
}
