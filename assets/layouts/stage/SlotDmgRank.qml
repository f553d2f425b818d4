import kit

// A row of the ranking: the place, the name and the damage.
HBox {
    Label { objectName: "txtRanking"; hug: true; size: Theme.smallSize; color: Theme.gold }
    Label { objectName: "txtName"; size: Theme.smallSize; align: Qt.AlignLeft; elide: true }
    Label { objectName: "txtDmg"; hug: true; size: Theme.smallSize }
}
