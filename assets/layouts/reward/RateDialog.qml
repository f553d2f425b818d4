import kit

// Its children are RateSections, each named for its number.
Dialog {
    default property alias sections: box.data

    items: [
        Body { objectName: "infoText" },
        Scroll {
            objectName: "scroll"

            VBox { id: box; objectName: "sections"; Layout.rightMargin: Theme.gap }
        }
    ]
}
