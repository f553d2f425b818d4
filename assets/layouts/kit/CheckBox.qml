import kit

ToggleBase {
    id: toggle

    property alias key: label.key
    property alias text: label.text

    implicitWidth: label.text ? label.implicitWidth + 64 : Theme.tapSize
    implicitHeight: Theme.tapSize

    Well {
        x: 8
        width: 44
        height: 44
        radius: 12
        outlineWidth: Theme.line
        anchors.verticalCenter: parent.verticalCenter

        Icon { name: "check"; visible: toggle.isOn; x: 0; y: -6 }
    }
    Label { id: label; anchors { fill: parent; leftMargin: 64 } align: Qt.AlignLeft }
}
