import kit

// A stage of the list. Look 1: locked, for it lies beyond the next stage to clear.
CardButton {
    id: row

    property int look: 0

    row: true
    implicitHeight: 76
    padding: Theme.tight
    selected: available

    Icon { name: row.look ? "lock" : "icon/flag"; size: 40 }
    Label { key: "WORLDMAP.SANCTUARY_STAGE_SHORT"; hug: true }
    Heading { objectName: "stageText"; hug: true }
    Spacer {}
    ObjPureStar { objectName: "pureStarObj" }
}
