import kit

// An opaque bar below the target of testing/Sight, drawn over it as the menu's bar is over a tab's sheet.
Item {
    anchors.fill: parent

    Rectangle { x: 0; y: 670; width: 720; height: 120; color: Theme.abyss }
}
