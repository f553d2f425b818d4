RateDialog {
    RateSection { objectName: "1"; key: "RATE.WEAPONS" }
    RateSection { objectName: "2"; key: "RATE.ARMOR" }
    RateSection { objectName: "3"; key: "RATE.ACCESSORIES" }
}
