import kit

// Amber is for a screen's one main action: `primary: true`. In a box it shrinks when it must, and grows if `wide`.
Tappable {
    id: button

    property bool primary: false
    property bool wide: false
    property color color: primary ? Theme.amber : Theme.sky
    property alias key: label.key
    property alias text: label.text
    property alias size: label.size
    property alias icon: icon.name
    readonly property real iconRoom: icon.sprite ? icon.width + Theme.tight : 0
    // Room for a second line, below the caption.
    property real footRoom: 0

    implicitWidth: Math.max(implicitHeight * 2.6, label.implicitWidth + iconRoom + 2 * Theme.margin)
    implicitHeight: Theme.buttonHeight
    Layout.fillWidth: true
    Layout.maximumWidth: wide ? 4000 : Math.max(implicitWidth, Layout.preferredWidth)

    Face { color: button.available && button.enabled ? button.color : Theme.slate }
    Icon {
        id: icon
        size: label.size * 1.5
        x: label.x - button.iconRoom
        anchors.verticalCenter: label.verticalCenter
    }
    Outlined {
        id: label
        x: Math.round((button.width - width + button.iconRoom) / 2)
        y: button.footRoom ? 6 : 0
        width: Math.min(implicitWidth, button.width - button.iconRoom - 20)
        height: button.height - 6 - y - button.footRoom
        size: Theme.headingSize
        color: button.lacking && !button.footRoom ? Theme.bad : Theme.cream
    }
}
