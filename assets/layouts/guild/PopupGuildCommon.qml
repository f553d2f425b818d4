import kit

// A guild question: a title, a name and a price in diamonds, each when given.
Dialog {
    Heading { objectName: "titleObj" }
    Body { objectName: "messageText" }
    Heading { objectName: "nameObj" }
    Currency { objectName: "itemObj"; implicitWidth: 190; Layout.alignment: Qt.AlignHCenter }
    Button { objectName: "yesBtn"; key: "COMMON.CONFIRM"; primary: true }
}
