import kit

Dialog {
    titleKey: "FORMATION.UNITY"

    Icon { name: "party/unity"; size: 120 }
    Heading { objectName: "enhanceBuffText" }
    Card { Body { objectName: "valueText"; color: Theme.good; size: Theme.headingSize } }
    Caption { key: "FORMATION.UNITY_DESC" }
}
