import kit

Row {
    id: row

    property int count: 4
    property int size: 24

    Row {
        objectName: "buffs"
        Repeater {
            model: row.count
            Item {
                objectName: "buff"
                width: row.size
                height: row.size
                Icon { objectName: "icon"; size: row.size }
            }
        }
    }
    Icon { objectName: "ellipsisObj"; name: "plus"; size: row.size / 2 }
}
