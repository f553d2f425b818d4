import kit

// The slider "<channel>Slider" and the switch "<channel>Toggle".
HBox {
    id: row

    property alias key: name.key
    property string channel

    OptionName { id: name; Layout.preferredWidth: 150; Layout.fillWidth: false }
    Slider { objectName: row.channel + "Slider" }
    Switch { objectName: row.channel + "Toggle" }
}
