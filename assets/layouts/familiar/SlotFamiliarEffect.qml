import kit

// A tier effect of a familiar, under a lock until the grade that opens it.
Card {
    Label { objectName: "titleText"; align: Qt.AlignLeft }
    Caption { objectName: "descText"; size: Theme.smallSize; align: Qt.AlignLeft }
    overlay: Item {
        id: lock

        // 1 while the effect waits for its grade.
        property int look: 0

        objectName: "lock"
        anchors.fill: parent

        Veil { objectName: "lockText"; visible: lock.look === 1 }
    }
}
