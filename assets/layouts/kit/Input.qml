import kit

Well {
    id: input

    property alias text: editor.text
    property alias placeholder: hint.text
    property alias placeholderKey: hint.key
    // In characters, not in the halves of those beyond the first plane; 0 for none.
    property int limit: 0

    function edit() { editor.forceActiveFocus() }
    // Cuts between characters, so that a name never ends in half of one.
    function keepToLimit() {
        const text = editor.text
        let end = 0
        for (let count = 0; count < limit && end < text.length; ++count) {
            const unit = text.charCodeAt(end)
            end += unit >= 0xD800 && unit < 0xDC00 && end + 1 < text.length ? 2 : 1
        }
        if (limit <= 0 || end >= text.length)
            return false
        editor.text = text.slice(0, end)
        return true
    }

    implicitWidth: 300
    implicitHeight: 72
    outline: editor.activeFocus ? Theme.amber : paper ? Theme.leather : Theme.dusk
    outlineWidth: Theme.line
    Layout.fillWidth: true
    onLimitChanged: keepToLimit()
    onVisibleChanged: if (!visible) editor.focus = false

    Caption { id: hint; anchors.fill: editor; visible: !editor.displayText; align: Qt.AlignLeft; size: Theme.bodySize }
    TextInput {
        id: editor
        anchors { fill: parent; leftMargin: 18; rightMargin: 18 }
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        selectByMouse: true
        color: input.paper ? Theme.ink : Theme.cream
        selectionColor: Theme.sky
        font { family: Theme.font; bold: true; pixelSize: Theme.headingSize }
        onTextChanged: if (!input.keepToLimit()) Host.notify(input, "change")
        onAccepted: Host.notify(input, "submit")
    }
}
