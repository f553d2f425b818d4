import kit

Dialog {
    titleKey: "KNIGHT.BASE_STATS"

    LevelHeading {}
    StatLines { names: ["Atk", "MaxHp", "Def", "Penetration", "AtkSpd", "Threat", "CritProb", "CritMag", "CritRes", "SkillProb"] }
    Caption { key: "KNIGHT.BASE_STATS_NOTE" }
}
