import kit

Dialog {
    titleKey: "COMMON.NOTICE"
    closable: false

    Body { objectName: "messageText"; size: Theme.headingSize; Layout.minimumHeight: 140 }
    Currency {
        objectName: "resourceObj"
        implicitWidth: 220
        implicitHeight: 52
    }
    Shelf {
        Button { objectName: "noBtn" }
        Button { objectName: "yesBtn"; primary: true }
    }
}
