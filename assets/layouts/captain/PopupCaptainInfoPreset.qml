import kit

Dialog {
    titleKey: "CAPTAIN.PRESET_TITLE"

    HBox {
        Caption { key: "CAPTAIN.PRESET_HINT"; align: Qt.AlignLeft }
        IconButton { objectName: "infoBtn"; icon: "help"; size: 64 }
    }
    VBox {
        // The group of the slots' toggles: one preset is chosen at a time.
        property Item currentToggle: null
        property bool allowSwitchOff: false

        objectName: "slotList"
        spacing: Theme.tight

        SlotCaptainInfoPreset { objectName: "slot1" }
        SlotCaptainInfoPreset { objectName: "slot2" }
        SlotCaptainInfoPreset { objectName: "slot3" }
        SlotCaptainInfoPreset { objectName: "slot4" }
        SlotCaptainInfoPreset { objectName: "slot5" }
    }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true }
}
