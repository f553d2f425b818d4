import kit

// A row that leads to one thing of the profile to change.
CardButton {
    property alias icon: picture.name
    property alias key: label.key

    row: true

    Icon { id: picture; size: 72 }
    Heading { id: label; align: Qt.AlignLeft }
    Icon { name: "arrow"; size: 36 }
}
