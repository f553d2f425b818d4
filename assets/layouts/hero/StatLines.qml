import kit

// The layout of a SlotStat for each of `names`.
GridBox {
    id: lines

    property var names: ["Atk", "MaxHp", "Def", "Penetration"]

    objectName: "stats"
    rowSpacing: Theme.tight

    Repeater {
        model: lines.names

        StatRow { objectName: modelData }
    }
}
