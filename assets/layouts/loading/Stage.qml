import kit

// The voyage's cover while it sails into another sky or back to an earlier stage: a bank of cloud, which the ship
// passes through, rather than a blank screen.
Fade {
    SimpleGradient { anchors.fill: parent; color1: Theme.sky; color2: Theme.mist }
    Repeater {
        // x, y and width of each cloud, from the back to the front.
        model: [[-200, -40, 760], [260, 150, 640], [-260, 360, 820], [200, 560, 760], [-220, 760, 820],
                [240, 950, 760], [-180, 1110, 900]]
        Picture { sprite: "title/cloud"; x: modelData[0]; y: modelData[1]; width: modelData[2]; height: width / 3 }
    }
}
