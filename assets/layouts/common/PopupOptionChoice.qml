import kit

// `options` lists the members of the enumeration; their texts are `keyPrefix` and a number from `firstNumber`.
Dialog {
    id: popup
    property var options: []
    property string keyPrefix
    property int firstNumber: 0
    frameWidth: 520

    VBox {
        objectName: "options"
        property Item currentToggle: null
        property bool allowSwitchOff: false

        Repeater {
            model: popup.options
            Tab { objectName: modelData; key: popup.keyPrefix + (popup.firstNumber + index) }
        }
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
