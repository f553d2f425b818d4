import kit

// What a facility gives at the level just reached.
Dialog {
    titleKey: "COMMON.LEVELUP"
    closable: false

    Showcase {
        implicitHeight: 120
        color: Theme.amber

        Heading { objectName: "levelText"; size: Theme.titleSize; anchors.centerIn: parent }
        PopIn {}
    }
    StatRow { objectName: "statSlot1" }
    StatRow { objectName: "statSlot2" }
    Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true; implicitWidth: 300 }
}
