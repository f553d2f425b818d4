import kit

Well {
    id: input

    property alias text: editor.text
    property alias placeholder: hint.text
    property alias placeholderKey: hint.key
    property alias limit: editor.maximumLength

    function edit() { editor.forceActiveFocus() }

    implicitWidth: 300
    implicitHeight: 72
    outline: editor.activeFocus ? Theme.amber : paper ? Theme.leather : Theme.dusk
    outlineWidth: Theme.line
    Layout.fillWidth: true
    onTextChanged: Host.notify(input, "change")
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
        onAccepted: Host.notify(input, "submit")
    }
}
