import kit

Dialog {
    Body { objectName: "descText" }
    List {
        objectName: "scroll"
        spacing: Theme.tight
        implicitHeight: Math.min(10, Math.max(3, count)) * 66
        slot: SlotResultItemRate {}
    }
}
