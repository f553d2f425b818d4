import kit

Dialog {
    titleKey: "ACCOUNT.TITLE"

    Heading { objectName: "stateText" }
    Body { key: "ACCOUNT.EXPLANATION" }
    VBox {
        objectName: "providers"

        Button { objectName: "google"; key: "ACCOUNT.PROVIDER_GOOGLE"; wide: true }
        Button { objectName: "apple"; key: "ACCOUNT.PROVIDER_APPLE"; wide: true }
        Button { objectName: "line"; key: "ACCOUNT.PROVIDER_LINE"; wide: true }
    }
    HBox {
        Caption { objectName: "supportIdText" }
        SmallButton { objectName: "copyBtn"; key: "ACCOUNT.COPY"; icon: "copy" }
    }
}
