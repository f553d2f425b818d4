import kit

// A round button with a picture, and perhaps a caption across its foot. `bare` leaves only the picture.
RoundButton {
    id: button

    property alias key: label.key
    property alias text: label.text

    Outlined {
        id: label
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -4 }
        width: button.size + 40
        size: Theme.smallSize
    }
}
