import kit

// How the festival's points are earned, a line each.
Dialog {
    titleKey: "EVENT.RANKING_POINTS"
    acknowledged: true

    VBox {
        objectName: "lines"
        spacing: Theme.tight

        Body { objectName: "line1"; align: Qt.AlignLeft }
        Body { objectName: "line2"; align: Qt.AlignLeft }
        Body { objectName: "line3"; align: Qt.AlignLeft }
        Body { objectName: "line4"; align: Qt.AlignLeft }
    }
}
