import kit

// A popup over the whole screen with a picture for its backdrop rather than a dim, and a plate of its own where the
// arrow of the page under it stands.
Item {
    anchors.fill: parent

    Icon { name: "sky"; anchors.fill: parent; fit: Picture.Cover }
    SightBar {}
}
