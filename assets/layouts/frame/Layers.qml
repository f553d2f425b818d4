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

                objectName: "toasts"
                x: 50
                y: low ? parent.height - 300 - height : 250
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
