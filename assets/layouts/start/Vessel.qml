import kit

Bob {
    id: vessel

    width: 600
    height: 480
    reach: 16
    period: 4200

    Picture { anchors.fill: parent; sprite: "title/vessel" }
    Picture {
        x: 46
        y: 306
        width: 28
        height: 120
        sprite: "title/propeller"
        transform: Scale {
            origin.y: 60

            NumberAnimation on yScale { running: vessel.visible; loops: Animation.Infinite; from: 1; to: -1; duration: 360 }
        }
    }
}
