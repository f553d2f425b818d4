import kit

Plate {
    anchors.verticalCenter: parent.verticalCenter
    width: 50
    height: 50
    radius: 25
    color: Theme.parchment
    relief: 10
    lip: 3
    rim: Theme.brass
    rimWidth: 4
    outline: Theme.outline
    outlineWidth: Theme.line
}
