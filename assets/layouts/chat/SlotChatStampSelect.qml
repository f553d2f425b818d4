import kit

// One stamp of the stamp panel.
Tappable {
    objectName: "thisBtn"
    implicitWidth: 120
    implicitHeight: 120

    Well { anchors.fill: parent }
    Icon { objectName: "stampIcon"; size: 104; anchors.centerIn: parent }
}
