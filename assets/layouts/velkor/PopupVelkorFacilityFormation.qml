import kit

// Chooses the two heroes of a facility.
Dialog {
    frameHeight: 1080

    HBox {
        Caption { key: "VELKOR.FORMATION_HINT"; align: Qt.AlignLeft; size: Theme.smallSize }
        SmallButton { objectName: "autoBtn"; key: "VELKOR.AUTO"; color: Theme.dusk }
    }
    FormationHero {
        objectName: "mountSlot1"
        Layout.fillWidth: true

        IconButton { objectName: "removeBtn"; icon: "close"; size: 56; color: Theme.red }
    }
    FormationHero {
        objectName: "mountSlot2"
        Layout.fillWidth: true

        IconButton { objectName: "removeBtn"; icon: "close"; size: 56; color: Theme.red }
    }
    Divider {}
    List { objectName: "scroll"; slot: SlotVelkorFacilityFormationList {} Layout.fillHeight: true; emptyKey: "VELKOR.NO_HEROES" }
    Button { objectName: "saveBtn"; key: "VELKOR.SAVE"; primary: true; implicitWidth: 320 }
}
