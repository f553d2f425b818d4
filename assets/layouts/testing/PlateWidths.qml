import kit

// Plates of one look and height at several widths, and a flow of plates each of its own height, for the tests of the
// narrow pictures that widened plates share.
Item {
    property bool isRed: false
    property int heights: 0

    Column {
        x: 8
        y: 8
        spacing: 6

        Plate { objectName: "short"; width: 120; height: 48.5; color: isRed ? Theme.red : Theme.amber; radius: Theme.radius; relief: 22; lip: 6; gloss: true; outline: Theme.outline; outlineWidth: Theme.line }
        Plate { objectName: "long"; width: 333; height: 48.5; color: isRed ? Theme.red : Theme.amber; radius: Theme.radius; relief: 22; lip: 6; gloss: true; outline: Theme.outline; outlineWidth: Theme.line }
        Flow {
            width: 1200
            spacing: 2

            Repeater {
                model: heights
                Plate { width: 24; height: 100 + index; color: Theme.dusk; relief: 16; radius: 8; outline: Theme.outline; outlineWidth: 2 }
            }
        }
    }
}
