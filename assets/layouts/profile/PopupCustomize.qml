import kit

Dialog {
    component Styles: List { horizontal: true; implicitHeight: 104; spacing: 8; slot: Component { SlotCaptainCustom {} } }
    component Colors: List { horizontal: true; implicitHeight: 72; slot: Component { SlotCaptainCustom { isSwatch: true } } }

    titleKey: "CAPTAIN.CUSTOM_TITLE"
    frameWidth: 680
    spacing: 8

    Showcase {
        implicitHeight: 280

        Figure { objectName: "captainSD"; anchors { fill: parent; margins: 14 } }
        IconButton { objectName: "resetBtn"; icon: "refresh"; key: "CAPTAIN.CUSTOM_RESET"; size: 76; x: 30; y: 170 }
        IconButton { objectName: "randomBtn"; icon: "icon/dice"; key: "CAPTAIN.CUSTOM_RANDOM"; size: 76; x: parent.width - 106; y: 170 }
    }
    ToggleGroup {
        Tab { objectName: "maleToggle"; key: "CAPTAIN.CUSTOM_MALE" }
        Tab { objectName: "femaleToggle"; key: "CAPTAIN.CUSTOM_FEMALE" }
    }
    Section { key: "CAPTAIN.CUSTOM_HAIR" }
    Styles { objectName: "hairScroll" }
    Colors { objectName: "hairColorScroll" }
    Section { key: "CAPTAIN.CUSTOM_EYES" }
    Styles { objectName: "eyeScroll" }
    Colors { objectName: "eyeColorScroll" }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true; implicitWidth: 300; Layout.topMargin: 8 }
}
