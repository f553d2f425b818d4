import kit

Dialog {
    titleKey: "RECOMMEND.CONFIRM_TITLE"

    Showcase {
        implicitHeight: 260

        Figure { objectName: "captainSD"; anchors { fill: parent; margins: 14 } }
        Icon { objectName: "loadingObj"; name: "refresh"; size: 60; anchors.centerIn: parent; opacity: 0.6 }
    }
    Heading { objectName: "nameText" }
    Label { objectName: "levelText" }
    Body { key: "RECOMMEND.CONFIRM_DESC" }
    Button { objectName: "confirmBtn"; key: "RECOMMEND.CONFIRM"; primary: true; implicitWidth: 300 }
}
