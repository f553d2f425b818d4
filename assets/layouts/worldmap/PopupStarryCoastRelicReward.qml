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
                Icon { objectName: "pieceImage"; size: 100; PopIn { objectName: "anim"; autoPlay: false } }
                Caption { objectName: "coastCoinText"; color: Theme.faintInk }
            }
        }
    }
}
