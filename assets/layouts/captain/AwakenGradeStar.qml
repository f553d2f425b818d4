import kit

// A star of the awakening's conditions.
Item {
    // Looks: 0 not met, 1 met in this battle, 2 met before.
    property int look: 0

    implicitWidth: 60
    implicitHeight: 60

    Icon { name: look === 0 ? "star_off" : "star"; size: 56; anchors.centerIn: parent; opacity: look === 2 ? 0.7 : 1; PopIn { from: 2.5 } }
    Icon { name: "sparkle"; size: 30; visible: look === 1; anchors { right: parent.right; top: parent.top } }
}
