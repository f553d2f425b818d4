import kit

// An option of the look editor. A swatch shows a colour instead of a picture.
Tappable {
    id: slot

    // Not owned, or owned.
    property int look: 1
    property bool selected: false
    property bool isSwatch: false

    // Six styles, the most that a gender has, fit a row of the editor side by side.
    implicitWidth: isSwatch ? Theme.tapSize : 96
    implicitHeight: implicitWidth

    CardFace { anchors.fill: parent; selected: slot.selected; radius: slot.isSwatch ? width / 2 : Theme.radius }
    Icon {
        objectName: "thumbImage"
        name: slot.isSwatch ? "story/swatch" : ""
        anchors.centerIn: parent
        size: slot.width - 12
        radius: slot.isSwatch ? 0 : 12
    }
    Icon { name: "lock"; size: 30; visible: slot.look === 0; anchors { right: parent.right; bottom: parent.bottom } }
}
