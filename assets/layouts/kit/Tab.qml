import kit

ToggleBase {
    id: tab

    property alias key: label.key
    property alias text: label.text
    property alias icon: icon.name
    property alias iconSize: icon.size
    property color color: Theme.amber
    readonly property bool paper: Theme.onPaper(parent)

    implicitWidth: label.text ? 150 : Theme.tapSize
    implicitHeight: Theme.tapSize
    Layout.fillWidth: true

    Face {
        color: tab.isOn ? tab.color : !tab.available ? Theme.slate : tab.paper ? Theme.leather : Theme.dusk
        lip: tab.isOn ? 6 : 0
        gloss: tab.isOn
        relief: tab.isOn ? 22 : -10
    }
    Icon {
        id: icon
        size: 40
        x: label.text ? Theme.gap : (tab.width - width) / 2
        anchors.verticalCenter: label.verticalCenter
    }
    Outlined {
        id: label
        anchors { fill: parent; leftMargin: icon.sprite ? 54 : 8; rightMargin: 8; bottomMargin: tab.isOn ? 6 : 0 }
        outlineWidth: tab.isOn || tab.paper ? Theme.line : 2
        color: tab.isOn || tab.paper ? Theme.cream : Theme.mist
    }
}
