import kit

// A bubble that tells what a bonus of the vessel does. Its title is the dialog's.
Dialog {
    closable: false
    frameWidth: 520

    Body { objectName: "descText" }
}
