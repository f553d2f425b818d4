import kit

// Pictures over a black ground, for the tests of how they are made and shown.
Item {
    width: 720
    height: 1280

    Rectangle { anchors.fill: parent; color: "black" }
    Grid {
        columns: 4
        spacing: 8

        Repeater {
            model: 16
            Picture { objectName: "portrait" + index; sprite: "portrait/hero_" + (1001 + index); width: 97; height: 97 }
        }
    }
    Picture { objectName: "arrow"; sprite: "ui/arrow"; x: 0; y: 600; width: 128; height: 128; radius: 8 }
    Picture { objectName: "twin"; sprite: "ui/arrow"; x: 200; y: 600; width: 128; height: 128; radius: 8; mirror: true }
    Item {
        objectName: "early"
        x: 0; y: 800; width: 160; height: 160
        Picture { sprite: "ui/arrow"; x: 16; y: 16; width: 128; height: 128 }
    }
    Item {
        objectName: "late"
        x: 200; y: 800; width: 160; height: 160
        Picture { sprite: "ui/arrow"; x: 16; y: 16; width: 128; height: 128 }
    }
    // Scaled within, so that both are filtered at rest.
    Item {
        objectName: "springer"
        visible: false
        x: 0; y: 1000; width: 160; height: 160
        Picture { sprite: "ui/arrow"; x: 16; y: 16; width: 128; height: 128; scale: 0.8 }
        PopIn { objectName: "spring"; autoPlay: false; from: 0.9; duration: 100; filtered: false }
    }
    Item {
        objectName: "still"
        visible: false
        x: 200; y: 1000; width: 160; height: 160
        Picture { sprite: "ui/arrow"; x: 16; y: 16; width: 128; height: 128; scale: 0.8 }
    }
    Picture { objectName: "sky"; sprite: "ui/sky"; fit: Picture.Stretch; x: 400; y: 600; width: 128; height: 128 }
    Picture { objectName: "cover"; sprite: "title/cloud"; seldom: true; visible: false; x: 0; y: 960; width: 360; height: 120 }
    Picture { objectName: "backdrop"; sprite: "title/cloud"; visible: false; x: 360; y: 960; width: 300; height: 100 }
    Picture { objectName: "glow"; sprite: "ui/rays"; color: "#ffd040"; visible: false; x: 0; y: 0; width: 640; height: 640 }
}
