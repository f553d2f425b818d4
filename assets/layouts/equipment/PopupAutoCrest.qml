import kit

Dialog {
    titleKey: "EQUIP.AUTOCREST_TITLE"

    Body { key: "EQUIP.AUTOCREST_DESC" }
    GridBox {
        property Item currentToggle: null
        readonly property bool allowSwitchOff: false

        objectName: "stats"
        columns: 3
        columnSpacing: Theme.tight
        rowSpacing: Theme.tight
        slot: Tab { color: Theme.violet }
    }
    Heading { objectName: "currentValueText"; size: Theme.titleSize }
    CountSlider { objectName: "valueSlider" }
    Button { objectName: "confirmBtn"; key: "EQUIP.AUTOCREST_START"; primary: true }
}
