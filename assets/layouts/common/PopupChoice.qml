import kit

Dialog {
    property alias iconName: icon.name

    closable: false

    Icon { id: icon; size: 110 }
    Scroll { Body { objectName: "messageText"; size: Theme.bodySize + 2; Layout.minimumHeight: 100 } }
    Bar { objectName: "countdownBar"; color: Theme.amber }
    Shelf {
        Button { objectName: "declineBtn" }
        Button { objectName: "confirmBtn"; primary: true }
    }
}
