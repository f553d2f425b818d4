import kit

// Each level has a pair of colours, and the next level's shows where the health is gone.
BossHud {
    property int level: 1
    readonly property var colorList: [["#fc3825", "#ffb742"], ["#734dff", "#ba00ff"], ["#25fcbd", "#00eaff"],
                                      ["#b4ff00", "#3fff7e"], ["#ffc71d", "#f6ff00"]]

    color: colorList[(level + 4) % 5][0]
    endColor: colorList[(level + 4) % 5][1]
    nextColor: colorList[level % 5][0]
    nextEndColor: colorList[level % 5][1]
}
