import kit

Dialog {
    title: "Test shop"

    Shelf {
        Button { objectName: "ExitButton"; text: "Exit"; primary: true }
    }
}
