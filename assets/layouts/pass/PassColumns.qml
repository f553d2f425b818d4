import kit

HBox {
    Label { key: "PASS.LEVEL"; implicitWidth: 90; Layout.fillWidth: false; size: Theme.smallSize }
    Label { key: "PASS.FREE"; size: Theme.smallSize }
    Label { key: "PASS.PREMIUM"; size: Theme.smallSize; color: Theme.gold }
}
