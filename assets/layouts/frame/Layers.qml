import kit

// One item for each UI::Layer, from the bottom up.
Item {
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
                // Where they stand by themselves, and where the code puts them while a box that the player reads
                // (a popup, the tutorial's speech) would be under them there: clear of it, or at worst under its
                // title. -1 while nothing is in the way.
                readonly property real usualY: 250
                property real clearY: -1
                readonly property int gap: Theme.gap

                objectName: "toasts"
                x: 50
                y: low ? parent.height - 300 - height : clearY >= 0 ? clearY : usualY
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
