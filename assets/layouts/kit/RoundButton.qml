import kit

// A round button with a picture. `bare` leaves only the picture. `IconButton` is one with a caption as well: a popup's
// or a page's close button has none, and a caption that shows nothing is a text item made for every opening.
Tappable {
    id: button

    property int size: Theme.tapSize
    property color color: Theme.dusk
    property bool bare: false
    property bool grey: !available
    property alias icon: icon.name
    property alias sprite: icon.sprite
    property alias mirror: icon.mirror

    implicitWidth: size
    implicitHeight: size

    Face {
        visible: !button.bare
        color: button.grey ? Theme.slate : button.color
        radius: width / 2
        lip: 4
        rimmed: true
    }
    Icon {
        id: icon
        anchors { centerIn: parent; verticalCenterOffset: button.bare ? 0 : -2 }
        size: button.size * (button.bare ? 0.9 : 0.6)
        grey: button.grey
    }
}
