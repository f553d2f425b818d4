import kit

// One research line. Looks: 0 can be raised, 1 complete, 2 locked.
Card {
    id: line

    property int look: 0

    row: true

    VBox {
        spacing: 2
        Label { objectName: "nameText"; align: Qt.AlignLeft }
        Caption { objectName: "descText"; align: Qt.AlignLeft }
        Caption { objectName: "lockText"; align: Qt.AlignLeft; color: Theme.bad; visible: line.look === 2 }
    }
    CostButton { objectName: "researchBtn"; costName: "costText"; key: "COAST.RESEARCH_UP"; visible: line.look === 0; implicitWidth: 180 }
    Badge { key: "COAST.RESEARCH_MAX"; color: Theme.green; visible: line.look === 1 }
    Icon { name: "lock"; size: 44; visible: line.look === 2 }
}
