import kit

Picture {
    property string name
    property int size: 48

    sprite: Theme.sprite(name)
    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    Layout.alignment: Qt.AlignCenter
}
