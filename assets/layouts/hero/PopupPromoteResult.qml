import kit

GrowthResult {
    titleKey: "KNIGHT.PROMOTE_SUCCESS"

    Scroll { AbilityCard { FootnoteList {} } }
}
