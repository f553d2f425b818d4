import kit

Dialog {
    titleKey: "RELIC.RESTORED"
    acknowledged: true

    Showcase {
        implicitHeight: 300
        Icon { objectName: "relicImg"; size: 240; anchors.centerIn: parent }
    }
    Heading { objectName: "nameText" }
}
