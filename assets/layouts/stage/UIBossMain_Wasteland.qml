import kit

// Each level has a colour, and the next one's shows where the health is gone.
BossHud {
    property int level: 1
    readonly property var colorList: ["#fc3825", "#734dff", "#25fcbd", "#b4ff00", "#ffc71d"]

    color: colorList[(level + 4) % 5]
    nextColor: colorList[level % 5]
}
