import kit

// A speaker's portrait in a brass frame.
Plate {
    property alias imageName: face.objectName

    width: 150
    height: width
    radius: 30
    color: Theme.sky
    relief: 30
    rim: Theme.brass
    rimWidth: 6
    outline: Theme.outline
    outlineWidth: Theme.line

    Icon { id: face; anchors.centerIn: parent; size: parent.width - 18; radius: 22; fit: Picture.Cover }
}
