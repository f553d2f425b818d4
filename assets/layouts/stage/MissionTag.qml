import kit

// A tag stands out above the banner that it is put on, and a tap on it is one on the banner.
Badge {
    id: tag

    y: -18
    height: 30

    Tappable { anchors.fill: parent; pressedScale: 1; onTapped: Host.notify(tag.parent, "click") }
}
