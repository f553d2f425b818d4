import kit

// An icon and an amount in a pill. Its parts are "iconImage" and "valueText".
Plate {
    property alias icon: icon.name
    property alias text: label.text
    readonly property string surface: "night"

    implicitWidth: 180
    implicitHeight: 44
    color: Theme.abyss
    radius: height / 2
    outline: Theme.brass
    outlineWidth: 2
    Layout.alignment: Qt.AlignCenter

    Icon { id: icon; objectName: "iconImage"; size: parent.height + 4; x: -4; y: -2 }
    Label {
        id: label
        objectName: "valueText"
        anchors { fill: parent; leftMargin: parent.height; rightMargin: 16 }
        align: Qt.AlignRight
    }
}
