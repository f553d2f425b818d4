import kit

// The vessels: what each is and adds, and which one the crew flies.
Dialog {
    titleKey: "VELKOR.VESSELS"

    Showcase {
        implicitHeight: 260
        color: Theme.sky

        Icon { objectName: "velkorImage"; size: 240; anchors.centerIn: parent }
    }
    Heading { objectName: "nameText" }
    Caption { objectName: "descText" }
    Looks {
        objectName: "haveTypeSetting"
        Layout.fillWidth: true

        Label { objectName: "velkorEffectText"; color: Theme.good }
        Label { objectName: "unlockText"; color: Theme.bad }
    }
    Label { objectName: "totalEffectText"; size: Theme.smallSize }
    List { objectName: "scroll"; horizontal: true; implicitHeight: 156; spacing: Theme.gap; slot: SlotVelkorThumbnail {} }
    Button { objectName: "changeBtn"; key: "VELKOR.CHANGE"; primary: true; implicitWidth: 320 }
}
