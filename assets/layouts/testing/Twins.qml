import kit

// Two labels alike but for their names.
Column {
    readonly property string surface: "night"

    Label { objectName: "left"; width: 200; height: 40 }
    Label { objectName: "right"; width: 200; height: 40 }
}
