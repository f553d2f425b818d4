import kit

// A title on a banner.
Item {
    property alias key: label.key
    property alias text: label.text
    property alias textName: label.objectName

    implicitWidth: Math.max(340, Math.min(520, label.implicitWidth + 150))
    implicitHeight: 80
    Layout.alignment: Qt.AlignCenter

    Icon { name: "ribbon_tail"; size: 68; y: 14 }
    Icon { name: "ribbon_tail"; size: 68; y: 14; mirror: true; anchors.right: parent.right }
    Face {
        anchors { leftMargin: 40; rightMargin: 40; bottomMargin: 10 }
        color: Theme.dusk
        radius: 14
        lip: 4
        rimmed: true

        Title { id: label; anchors { fill: parent; margins: 14; topMargin: 0; bottomMargin: 4 } size: Theme.titleSize - 4 }
    }
}
