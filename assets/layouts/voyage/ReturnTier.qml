import kit

// One tier of the return, with its bonus and its cost.
Tab {
    implicitHeight: 112
    Column {
        anchors.centerIn: parent
        Title { objectName: "bonusText"; width: 160 }
        Outlined { objectName: "costText"; key: "RETURN.FREE"; width: 160 }
    }
}
