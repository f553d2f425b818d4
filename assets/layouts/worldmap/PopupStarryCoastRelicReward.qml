import kit

// The relic pieces that a dig, a shot or a sweep brought to light.
Dialog {
    titleKey: "COAST.RELIC_REWARD"
    acknowledged: true

    Shelf {
        objectName: "slotList"
        perRow: 4
        Repeater {
            model: 8
            VBox {
                objectName: "slot" + index
                spacing: 0
                Layout.fillWidth: false
                Icon {
                    id: piece
                    objectName: "pieceImage"
                    size: 100

                    // A new piece springs in.
                    PopIn { objectName: "newAnim"; autoPlay: false }
                    // A piece held already shakes its head, and the coins that it pays instead come up under it.
                    Clip {
                        objectName: "changeAnim"
                        autoPlay: false
                        onVisibleChanged: if (!visible) { piece.rotation = 0; coins.opacity = 1 }

                        PropertyAction { target: coins; property: "opacity"; value: 0 }
                        RotationAnimation { target: piece; from: 0; to: -12; duration: Theme.quick }
                        RotationAnimation { target: piece; to: 12; duration: Theme.quick }
                        RotationAnimation { target: piece; to: 0; duration: Theme.quick; easing.type: Easing.OutBack }
                        NumberAnimation { target: coins; property: "opacity"; to: 1; duration: Theme.slow }
                    }
                }
                Caption { id: coins; objectName: "coastCoinText"; color: Theme.faintInk }
            }
        }
    }
}
