import kit

// A guild message, with a time when given.
Dialog {
    closable: false

    Body { objectName: "messageText" }
    Label { objectName: "timeObj"; color: Theme.amber }
    HBox {
        Button { objectName: "cancelBtn"; key: "COMMON.CANCEL"; color: Theme.dusk }
        Button { objectName: "yesBtn"; key: "COMMON.CONFIRM"; primary: true }
    }
}
