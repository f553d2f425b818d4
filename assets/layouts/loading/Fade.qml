import kit

// A cover that fades in as `cover` goes from 0 to 1.
Rectangle {
    property real cover: 0

    anchors.fill: parent
    color: Theme.abyss
    opacity: cover

    Blocker {}
}
