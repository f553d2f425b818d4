import kit

// The automatic pick: it keeps rolls of the chosen grade or better, and sells the rest.
Dialog {
    titleKey: "VELKOR_COMPONENT.AUTO"

    Body { key: "VELKOR_COMPONENT.AUTO_DESC" }
    ToggleGroup {
        objectName: "grades"

        Repeater {
            model: 6

            Tab { objectName: String(index + 2); color: Theme.grades[Math.min(index + 1, Theme.grades.length - 1)] }
        }
    }
    CheckBox { objectName: "battlePowerToggle"; key: "VELKOR_COMPONENT.KEEP_STRONGER" }
    Button { objectName: "startBtn"; key: "VELKOR_COMPONENT.START"; primary: true; implicitWidth: 320 }
}
