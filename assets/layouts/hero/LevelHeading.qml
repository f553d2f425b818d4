import kit

HBox {
    Layout.fillWidth: false

    Label { key: "KNIGHT.LEVEL"; hug: true }
    Heading { objectName: "levelText"; hug: true }
}
