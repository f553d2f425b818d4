import kit

// Darkens its parent and says why, with a lock or another icon, and perhaps a text.
Plate {
    id: veil

    property alias icon: icon.name
    property alias key: label.key
    property alias text: label.text
    // An item of what it darkens to stand the icon and the text on, such as a picture, so that they cross no words;
    // by default they stand in the middle.
    property Item markOn: null

    anchors.fill: parent
    // Darker under a text, so that the words beneath it do not show through and cross it.
    color: Qt.alpha(Theme.abyss, label.visible ? 0.85 : 0.65)
    radius: Theme.radius

    Column {
        readonly property point centre: veil.markOn
            ? veil.mapFromItem(veil.markOn.parent, veil.markOn.x + veil.markOn.width / 2, veil.markOn.y + veil.markOn.height / 2)
            : Qt.point(veil.width / 2, veil.height / 2)

        x: centre.x - width / 2
        y: centre.y - height / 2

        Icon { id: icon; name: "lock"; anchors.horizontalCenter: parent.horizontalCenter }
        Outlined { id: label; visible: text !== ""; width: veil.width - Theme.margin; wrap: true; size: Theme.smallSize }
    }
}
