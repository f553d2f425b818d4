import kit

Dialog {
    title: "Cutscenes"

    VBox { objectName: "buttons" }
}
