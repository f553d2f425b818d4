import kit
import "../raid"

BossHud {
    RaidHearts { y: 168; anchors { right: parent.right; rightMargin: Theme.margin } }
    UIContentsRanking { objectName: "contentsRanking"; x: Theme.gap; y: 220; visible: false }
}
