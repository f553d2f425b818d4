import kit
import "../widgets"

// One battle: the player's side against the opponent's.
Item {
    id: slot

    // 0 won, 1 lost.
    property int look: 0

    Card {
        anchors { fill: parent; margins: Theme.gap }

        Ribbon { key: slot.look === 0 ? "ARENA.VICTORY" : "ARENA.DEFEAT" }
        RecordSide { objectName: "mySide" }
        Title { key: "ARENA.VERSUS" }
        RecordSide { objectName: "opponentSide" }
        Spacer {}
    }
}
