import kit

Card {
    row: true
    padding: 6

    Badge { objectName: "levelText"; implicitWidth: 90; color: Theme.dusk }
    PassTrack { objectName: "freeTrack" }
    PassTrack { objectName: "goldTrack" }
}
