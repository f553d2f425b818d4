import kit

// A tier effect of a familiar, with a lock and the grade that opens it under its own text while it waits for that grade.
Card {
    Label { objectName: "titleText"; align: Qt.AlignLeft; opacity: lock.look === 1 ? 0.6 : 1 }
    Caption { objectName: "descText"; size: Theme.smallSize; align: Qt.AlignLeft; opacity: lock.look === 1 ? 0.6 : 1 }
    HBox {
        id: lock

        // 1 while the effect waits for its grade.
        property int look: 0

        objectName: "lock"
        visible: look === 1
        Layout.fillWidth: false

        Icon { name: "lock"; size: 32 }
        Label { objectName: "lockText"; size: Theme.smallSize; color: Theme.bad; hug: true }
    }
}
