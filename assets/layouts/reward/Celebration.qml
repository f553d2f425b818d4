import kit

// Good news on a band across the screen, with a "closeBtn" below it.
Modal {
    id: popup
    default property alias items: box.data
    property alias titleKey: ribbon.key
    property alias ribbonIcon: badge.name

    Icon {
        name: "rays"
        color: Theme.gold
        size: 620
        anchors { horizontalCenter: band.horizontalCenter; verticalCenter: band.top }
        opacity: 0.8

        PopIn { from: 0.2; duration: 600 }
    }
    Trim {
        id: band
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -20 }
        height: box.implicitHeight + 116

        VBox { id: box; anchors { fill: parent; margins: 44; topMargin: 72 } }
    }
    Icon { id: badge; name: "icon/crown"; size: 96; anchors { horizontalCenter: ribbon.horizontalCenter; bottom: ribbon.top; bottomMargin: -20 } }
    Ribbon {
        id: ribbon
        anchors { horizontalCenter: band.horizontalCenter; verticalCenter: band.top }

        PopIn {}
        Burst { anchors.centerIn: parent; reach: 260; sparkCount: 10; duration: 700; z: -1 }
    }
    // Held back with the backdrop while the popup settles: a tap where it comes was meant for what stood there before.
    Button {
        objectName: "closeBtn"
        key: "COMMON.CONFIRM"
        primary: true
        sound: "Close"
        enabled: !popup.settling
        opacity: popup.settling ? 0 : 1
        anchors { horizontalCenter: band.horizontalCenter; top: band.bottom; topMargin: Theme.margin }
    }
}
