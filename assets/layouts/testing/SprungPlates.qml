import kit

// Plates that spring open together as a popup's frame does, off the whole pixels, for the test that one laid a fill a
// row in its middle as it grows looks as one laid pixel by pixel, over the sky.
Item {
    Picture { sprite: "ui/sky"; fit: Picture.Stretch; width: 720; height: 1280 }
    Item {
        objectName: "springer"
        x: 30.3
        y: 100.6
        width: 660
        height: 900

        Plate { width: 640; height: 431.5; color: Theme.parchment; relief: 4; radius: 34; lip: 6; rim: Theme.brass; rimWidth: 8; outline: Theme.outline; outlineWidth: 4 }
        Plate { y: 440.25; width: 620; height: 112.25; color: Qt.alpha(Theme.dusk, 0.6); relief: 16; radius: Theme.radius; lip: 4; outline: Qt.alpha(Theme.leather, 0.7); outlineWidth: 2 }
        Plate { x: 12; y: 600; width: 301; height: 80; color: Theme.amber; radius: Theme.radius; relief: 22; lip: 6; gloss: true; outline: Theme.outline; outlineWidth: Theme.line }
        Plate { x: 3.5; y: 700; width: 400; height: 9; color: Theme.violet; radius: 18; relief: 10; lip: 2; gloss: true; outline: Theme.outline; outlineWidth: 1.5 }
        PopIn { objectName: "spring"; autoPlay: false; from: 0.9; duration: 200; filtered: false }
    }
}
