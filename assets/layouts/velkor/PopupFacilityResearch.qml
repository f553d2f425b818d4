import kit
import "../widgets"

// The researches of the laboratory, or the trainings of the training room.
Dialog {
    frameHeight: 1000

    HBox {
        Spacer {}
        UIObjEnum { objectName: "essenceObj"; implicitWidth: 220 }
    }
    List { objectName: "scroll"; slot: SlotVelkorFacilityResearch {} Layout.fillHeight: true }
}
