import kit

// The place of a guild emblem: the emblem pool puts the frames inside it.
Item {
    property int size: 120

    implicitWidth: size
    implicitHeight: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    Layout.alignment: Qt.AlignCenter
}
