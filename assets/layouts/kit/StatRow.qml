import kit

// "titleText" on the left and "valueText" on the right; with `compares`, an arrow and "nextText" follow.
Well {
    id: row

    property alias key: title.key
    property alias title: title.text
    property alias text: value.text
    property alias next: next.text
    property alias icon: icon.name
    property bool compares: false

    implicitWidth: 280
    implicitHeight: 52
    outlineWidth: 0
    relief: 0
    color: Qt.alpha(paper ? Theme.leather : Theme.abyss, paper ? 0.22 : 0.55)
    Layout.fillWidth: true

    HBox {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }

        Icon { id: icon; objectName: "iconImage"; size: 36; visible: sprite !== "" }
        Label { id: title; objectName: "titleText"; align: Qt.AlignLeft; color: paper ? Theme.faintInk : Theme.mist }
        Label { id: value; objectName: "valueText"; hug: true }
        Icon { name: "arrow"; size: 24; visible: row.compares; color: Theme.good }
        Label { id: next; objectName: "nextText"; hug: true; visible: row.compares; color: Theme.good }
    }
}
