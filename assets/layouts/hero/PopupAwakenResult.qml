import kit

GrowthResult {
    titleKey: "KNIGHT.AWAKEN_SUCCESS"

    Scroll {
        AbilityCard {}
        AbilityCard { objectName: "skillObj"; tappable: false; FootnoteList {} }
    }
}
