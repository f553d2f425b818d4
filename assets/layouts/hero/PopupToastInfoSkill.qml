import kit

Dialog {
    titleKey: "KNIGHT.SKILL"

    Badge { objectName: "awakenObj"; key: "KNIGHT.AWAKENED"; color: Theme.violet }
    AbilityCard { objectName: "skill"; tappable: false; FootnoteList {} }
}
