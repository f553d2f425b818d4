import kit

Picture {
    property string name
    property int size: 48

    // As `Theme.sprite` does, written out: a call into the theme for every icon made costs time and leaves garbage.
    sprite: name && name.indexOf("/") < 0 ? "ui/" + name : name
    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    Layout.alignment: Qt.AlignCenter
}
