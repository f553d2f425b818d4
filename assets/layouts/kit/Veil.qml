import kit

// Darkens its parent and says why, with a lock or another icon, and perhaps a text.
Plate {
    id: veil

    property alias icon: icon.name
    property alias key: label.key
    property alias text: label.text

    anchors.fill: parent
    // Darker under a text, so that the words beneath it do not show through and cross it.
    color: Qt.alpha(Theme.abyss, label.visible ? 0.85 : 0.65)
    radius: Theme.radius

    Column {
        anchors.centerIn: parent

        Icon { id: icon; name: "lock"; anchors.horizontalCenter: parent.horizontalCenter }
        Outlined { id: label; visible: text !== ""; width: veil.width - Theme.margin; wrap: true; size: Theme.smallSize }
    }
}
