import kit

Dialog {
    titleKey: "HERO.STATS"
    spacing: Theme.gap

    HBox {
        spacing: Theme.tight

        LevelHeading {}
        Spacer {}
        SmallButton { objectName: "basicStatBtn"; key: "HERO.OWN"; icon: "help"; color: Theme.leather; implicitWidth: 180 }
        SmallButton { objectName: "velkorStatBtn"; key: "HERO.ABOARD"; icon: "help"; color: Theme.leather; implicitWidth: 180 }
    }
    StatusLines { objectName: "stats"; names: ["Atk", "MaxHp", "Def", "Penetration", "AtkSpd", "Threat", "CritProb", "CritMag", "CritRes", "SkillProb"] }
    Section { key: "HERO.HELP_RESIST" }
    StatusLines { objectName: "resists"; names: ["ResistAll", "ResistFire", "ResistWater", "ResistEarth", "ResistWind", "ResistDebuff", "ResistCC"] }
    HBox {
        SmallButton { objectName: "atkInfoBtn"; key: "HERO.ATK_TITLE"; icon: "search"; wide: true }
        SmallButton { objectName: "velkorAtkInfoBtn"; key: "HERO.VELKOR_ATK_TITLE"; icon: "search"; wide: true }
    }
}
