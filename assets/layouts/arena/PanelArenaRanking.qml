import kit

// The standings of the player's league, or of the whole arena.
VBox {
    objectName: "rankingPanel"
    anchors.fill: parent

    ToggleGroup {
        Tab { objectName: "myLeagueToggle"; key: "ARENA.MY_LEAGUE" }
        Tab { objectName: "allLeaguesToggle"; key: "ARENA.ALL_LEAGUES" }
    }
    List { objectName: "scroll"; slot: SlotArenaRanking {} emptyKey: "ARENA.NO_RANKING"; Layout.fillHeight: true }
}
