import kit

// One of the season's best.
Card {
    property int place: 1

    padding: Theme.gap
    Layout.fillWidth: true

    Icon { name: "icon/crown"; size: 48; color: place === 1 ? Theme.gold : place === 2 ? Theme.mist : Theme.leather }
    Well {
        implicitWidth: 170
        implicitHeight: 200
        Figure { objectName: "captainSD"; anchors { fill: parent; margins: 4 } }
    }
    Heading { objectName: "nameText" }
    Caption { objectName: "guildText" }
}
