import kit

// A place of the story, centred on its position. The map moves it to the middle of its window.
ToggleBase {
    property alias icon: mark.name

    Icon { name: "halo"; size: 260; anchors.centerIn: parent; color: Theme.gold; visible: parent.isOn }
    Icon { name: "story/islet"; size: 210; x: -105; y: -50 }
    Icon { id: mark; size: 84; x: -42; y: -64 }
}
