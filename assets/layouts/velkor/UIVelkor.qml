import kit

// The vessel tab: the ship's facilities, each with the heroes who work there.
Sheet {
    sheetHeight: 840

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
    Spacer {}
}
