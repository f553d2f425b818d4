import kit

Dialog {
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
    CustomStyles { objectName: "hairScroll" }
    CustomColors { objectName: "hairColorScroll" }
    Section { key: "CAPTAIN.CUSTOM_EYES" }
    CustomStyles { objectName: "eyeScroll" }
    CustomColors { objectName: "eyeColorScroll" }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true; implicitWidth: 300; Layout.topMargin: 8 }
}
