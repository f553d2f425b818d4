import kit

// A tab of the bottom menu.
Tappable {
    id: tab

    property alias icon: icon.name
    property alias key: label.key
    property bool selected: false
    // A tab that is not available but opens all the same is greyed without a lock.
    property bool lockable: true

    implicitWidth: 90
    sound: "Tab"
    Layout.fillWidth: true
    Layout.fillHeight: true

    Face { visible: tab.selected; color: Theme.sky; rim: Theme.gold; rimWidth: Theme.line }
    Icon { id: icon; size: tab.selected ? 66 : 58; grey: !tab.available; anchors { centerIn: parent; verticalCenterOffset: -16 } }
    Icon { name: "lock"; size: 30; x: 6; y: 4; visible: tab.lockable && !tab.available }
    Outlined {
        id: label
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 9 }
        size: Theme.smallSize
        color: tab.selected ? Theme.cream : Theme.mist
    }
}
