import kit

// The vessel tab: the ship's facilities, each with the heroes who work there.
Sheet {
    sheetHeight: 900

    HBox {
        Icon { name: "velkor/Img_velkor_1"; objectName: "velkorImage"; size: 64 }
        Heading { key: "VELKOR.TITLE"; align: Qt.AlignLeft }
        Spacer {}
    }
    GridBox {
        columns: 2
        Layout.fillWidth: true

        SlotVelkorFacilityBtn { objectName: "bridgeBtn" }
        SlotVelkorFacilityBtn { objectName: "engineBtn" }
        SlotVelkorFacilityBtn { objectName: "steelMillBtn" }
        SlotVelkorFacilityBtn { objectName: "laboraotryBtn" }
        SlotVelkorFacilityBtn { objectName: "kitchenBtn" }
        SlotVelkorFacilityBtn { objectName: "trainingRoomBtn" }
        SlotVelkorFacilityBtn { objectName: "remodelRoomBtn" }
        SlotVelkorFacilityBtn { objectName: "strategyRoomBtn" }
    }
    CardButton {
        id: workshop

        // 1 while the workshop's content is locked.
        property int look: 0

        objectName: "componentBtn"
        row: true
        padding: Theme.tight + 2

        Icon { name: "component/icon_velkor_component_3"; size: 64; grey: workshop.look === 1 }
        Label { key: "VELKOR_COMPONENT.TITLE"; align: Qt.AlignLeft }
        Icon { name: workshop.look === 1 ? "lock" : "arrow"; size: 36 }
    }
    Spacer {}
}
