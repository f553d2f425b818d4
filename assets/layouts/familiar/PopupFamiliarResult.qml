import kit

// What an evolution brought: the new grade and what comes with it.
Dialog {
    titleKey: "FAMILIAR.EVOLVED"

    Showcase {
        id: showcase

        objectName: "showcase"
        implicitHeight: 240
        color: Theme.violet

        ItemSlot { objectName: "familiarIcon"; portrait: true; tappable: false; size: 180; anchors.centerIn: parent }
        Clip {
            objectName: "anim"
            autoPlay: false

            // Only the showcase springs open: the rest of the interface keeps its size, and nothing else is drawn anew.
            NumberAnimation { target: showcase; property: "scale"; from: 0.7; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }
    HBox {
        Layout.fillWidth: false

        ObjFamiliarGrade { objectName: "objFamiliarGrade1" }
        Icon { name: "arrow"; color: Theme.good }
        ObjFamiliarGrade { objectName: "objFamiliarGrade2" }
    }
    VBox {
        objectName: "openList"
        spacing: Theme.tight

        Repeater {
            model: 4

            Label { objectName: String(index); size: Theme.smallSize }
        }
    }
}
