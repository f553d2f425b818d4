import kit

// A picture on the sky, for the test that a backdrop that darkens the frame before looks as one drawn over what lies
// under it, and a rounded frame over it such as a popup's. Each backdrop shows once.
Item {
    width: 720
    height: 1280

    Picture { sprite: "ui/sky"; fit: Picture.Stretch; anchors.fill: parent }
    Plate { objectName: "mark"; color: "red"; x: 100; y: 100; width: 128; height: 128 }
    Plate { objectName: "extra"; color: "green"; x: 400; y: 700; width: 128; height: 128 }
    Backdrop { objectName: "first"; anchors.fill: parent; color: Theme.dim; visible: false }
    Backdrop { objectName: "second"; anchors.fill: parent; color: Theme.dim; visible: false }
    Plate { objectName: "frame"; color: Theme.parchment; radius: 34; rim: Theme.brass; rimWidth: 8; x: 150; y: 500; width: 420; height: 300; visible: false }
}
