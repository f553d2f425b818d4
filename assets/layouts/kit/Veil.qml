import kit

// Darkens its parent and says why, with a lock or another icon, and perhaps a text.
Plate {
    id: veil

    property alias icon: icon.name
    property alias key: label.key
    property alias text: label.text

    anchors.fill: parent
    color: Qt.alpha(Theme.abyss, 0.65)
    radius: Theme.radius

    Column {
        anchors.centerIn: parent

        Icon { id: icon; name: "lock"; anchors.horizontalCenter: parent.horizontalCenter }
        Outlined { id: label; visible: text !== ""; width: veil.width - Theme.margin; wrap: true; size: Theme.smallSize }
    }
}
