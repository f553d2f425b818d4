import kit

// A round button with a picture, and perhaps a caption across its foot. `bare` leaves only the picture.
Tappable {
    id: button

    property int size: Theme.tapSize
    property color color: Theme.dusk
    property bool bare: false
    property bool grey: !available
    property alias icon: icon.name
    property alias sprite: icon.sprite
    property alias mirror: icon.mirror
    property alias key: label.key
    property alias text: label.text

    implicitWidth: size
    implicitHeight: size

    Face {
        visible: !button.bare
        color: button.grey ? Theme.slate : button.color
        radius: width / 2
        lip: 4
        rim: Theme.brass
        rimWidth: Theme.line
    }
    Icon {
        id: icon
        anchors { centerIn: parent; verticalCenterOffset: button.bare ? 0 : -2 }
        size: button.size * (button.bare ? 0.9 : 0.6)
        grey: button.grey
    }
    Outlined {
        id: label
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -4 }
        width: button.size + 40
        size: Theme.smallSize
    }
}
