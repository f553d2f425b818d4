import kit
import "../widgets"

Dialog {
    Body { objectName: "descText" }
    UIObjFilter { objectName: "uiFilter" }
    List {
        objectName: "scroll"
        columns: 4
        emptyKey: "SELECT.EMPTY"

        // Only ever grows, so that filtering does not move the filter.
        implicitHeight: 220
        onExtentChanged: implicitHeight = Math.max(implicitHeight, Math.min(extent, 620))
    }
    CheckBox { objectName: "isNoneHaveToggle"; key: "SELECT.NOT_OWNED_ONLY" }
    Button { objectName: "selectBtn"; key: "SELECT.CHOOSE"; primary: true }
}
