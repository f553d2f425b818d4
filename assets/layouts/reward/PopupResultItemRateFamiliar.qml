RateDialog {
    RateSection { objectName: "1" }
}
