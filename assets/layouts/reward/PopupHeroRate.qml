RateDialog {
    RateSection { objectName: "3"; stars: 3 }
    RateSection { objectName: "2"; stars: 2 }
    RateSection { objectName: "1"; stars: 1 }
}
