import kit

// The voyage's cover while it sails into another sky or back to an earlier stage: a bank of cloud that drifts across
// the ship, thin enough that ship and crew stay in sight while the sky behind them changes.
Item {
    id: bank

    property real cover: 0

    anchors.fill: parent

    Blocker {}
    Item {
        anchors.fill: parent
        opacity: 0.7 * bank.cover

        SimpleGradient { anchors.fill: parent; color1: Theme.sky; color2: Theme.mist; opacity: 0.45 }
        Repeater {
            // x, y and width of each cloud, from the back to the front; they drift in from alternate sides.
            model: [[-200, -40, 760], [260, 150, 640], [-260, 360, 820], [200, 560, 760], [-220, 760, 820],
                    [240, 950, 760], [-180, 1110, 900]]
            Picture {
                sprite: "title/cloud"
                seldom: true
                x: modelData[0] + (index % 2 === 0 ? -1 : 1) * 240 * (1 - bank.cover)
                y: modelData[1]
                width: modelData[2]
                height: width / 3
            }
        }
    }
}
