import kit

// The newest line of a chat, over the screen that holds it, or a word that nobody has spoken yet. A tap opens the chat
// page.
Tappable {
    implicitWidth: 420
    implicitHeight: 52

    Plate {
        anchors.fill: parent
        color: Qt.alpha(Theme.abyss, 0.7)
        radius: Theme.radius
        outline: Theme.dusk
        outlineWidth: 2
    }
    HBox {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        Icon { name: "icon/speech"; size: 32 }
        Label {
            id: content
            objectName: "contentText"
            visible: text !== ""
            align: Qt.AlignLeft
            elide: true
            size: Theme.smallSize
        }
        Label {
            objectName: "emptyText"
            key: "CHAT.PREVIEW_EMPTY"
            visible: content.text === ""
            align: Qt.AlignLeft
            elide: true
            size: Theme.smallSize
            color: Theme.mist
        }
    }
}
