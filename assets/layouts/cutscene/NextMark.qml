import kit

// Says that a tap goes on.
Bob {
    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 62; bottomMargin: 56 }
    period: 900

    Icon { name: "pointer"; size: 36 }
}
