import kit

// One stamp of the stamp panel.
Item {
    implicitWidth: 120
    implicitHeight: 120

    Well { anchors.fill: parent }
    Icon { objectName: "stampIcon"; size: 104; anchors.centerIn: parent }
    Tappable { objectName: "thisBtn"; anchors.fill: parent }
}
