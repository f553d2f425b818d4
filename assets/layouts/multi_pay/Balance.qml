import kit

// An "enumText", followed by the currency that is put into it.
HBox {
    Layout.fillWidth: false

    Caption { objectName: "enumText"; key: "PAY.BALANCE"; hug: true; wrap: false; size: Theme.bodySize }
}
