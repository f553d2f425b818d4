import kit

Well {
    id: input

    property alias text: editor.text
    property alias placeholder: hint.text
    property alias placeholderKey: hint.key
    // In characters, not in the halves of those beyond the first plane; 0 for none.
    property int limit: 0
    // Characters typed, and whether one was refused at the limit since the text was last shorter than it, so that
    // a full field says why it takes no more.
    readonly property int count: characters(editor.text)
    property bool refused: false

    function edit() { editor.forceActiveFocus() }
    function characters(text) {
        let count = 0
        for (let end = 0; end < text.length; ++count) {
            const unit = text.charCodeAt(end)
            end += unit >= 0xD800 && unit < 0xDC00 && end + 1 < text.length ? 2 : 1
        }
        return count
    }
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
        refused = true
        editor.text = text.slice(0, end)
        return true
    }

    implicitWidth: 300
    implicitHeight: 72
    outline: refused ? Theme.red : editor.activeFocus ? Theme.amber : paper ? Theme.leather : Theme.dusk
    outlineWidth: Theme.line
    Layout.fillWidth: true
    onLimitChanged: keepToLimit()
    onVisibleChanged: if (!visible) editor.focus = false

    Caption { id: hint; anchors { fill: parent; leftMargin: 18; rightMargin: counter.visible ? counter.width + 24 : 18 } visible: !editor.displayText; align: Qt.AlignLeft; size: Theme.bodySize }
    TextInput {
        id: editor
        anchors { fill: parent; leftMargin: 18; rightMargin: counter.visible ? counter.width + 24 : 18 }
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        selectByMouse: true
        color: input.paper ? Theme.ink : Theme.cream
        selectionColor: Theme.sky
        font { family: Theme.font; bold: true; pixelSize: Theme.headingSize }
        // What was last told, since a refused character puts back the text that was there before it.
        property string told
        onTextChanged: {
            if (input.keepToLimit())
                return
            if (input.characters(text) < input.limit)
                input.refused = false
            if (text === told)
                return
            told = text
            Host.notify(input, "change")
        }
        onAccepted: Host.notify(input, "submit")
    }
    Caption {
        id: counter
        objectName: "counter"
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        visible: input.limit > 0
        wrap: false
        text: input.count + "/" + input.limit
        color: input.refused ? Theme.red : input.paper ? Theme.faintInk : Theme.mist
    }
}
