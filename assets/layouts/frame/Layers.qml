import kit

// One item for each UI::Layer, from the bottom up.
Item {
    component Layer: Item { anchors.fill: parent }

    anchors.fill: parent

    Layer {
        objectName: "Screens"

        Layer { objectName: "Frame" }
        Layer { objectName: "Top" }
        Layer { objectName: "Below" }
        Layer { objectName: "Under" }
        Layer { objectName: "UserInfo" }
        Layer { objectName: "Menu" }
        Layer { objectName: "Page" }
        Layer { objectName: "Popup" }
        Layer {
            objectName: "Toast"

            Column {
                property Component slot: ToastMessage {}
                // Over the foot of the screen, clear of the input line that most such pages keep there.
                property bool low: false
                // The top popup's frame with its title, from the top of its title to its foot, and where its title
                // ends. The toasts stand above it where there is room, else below it, else just under its title, and
                // never over the title.
                property bool popupShown: false
                property real popupTop: 0
                property real popupBottom: 0
                property real titleBottom: 0
                readonly property real aboveThePopup: popupTop - Theme.gap - height
                // Where the guide's arrow stands, which they keep clear of: above it where there is room, else below.
                property bool arrowShown: false
                property real arrowTop: 0
                property real arrowBottom: 0
                readonly property real clearOfTheArrow: !arrowShown || usualTop + height + Theme.gap <= arrowTop
                                                        || usualTop >= arrowBottom + Theme.gap ? usualTop
                                                        : arrowTop - Theme.gap - height >= Theme.gap ? arrowTop - Theme.gap - height
                                                        : arrowBottom + Theme.gap
                readonly property real usualTop: 250

                objectName: "toasts"
                x: 50
                y: low ? parent.height - 300 - height
                   : !popupShown ? clearOfTheArrow
                   : aboveThePopup >= Theme.gap ? aboveThePopup
                   : popupBottom + Theme.gap + height <= parent.height - Theme.gap ? popupBottom + Theme.gap
                   : titleBottom + Theme.gap
                z: 1
                spacing: Theme.tight
            }
        }
    }
    Layer { objectName: "Loading" }
    Layer { objectName: "System" }
    Layer { objectName: "Bubble" }
    Layer { objectName: "Overlay" }
}
