import kit

// The familiar in use and its skins.
Dialog {
    titleKey: "FAMILIAR.SKINS"
    frameHeight: 1040

    HBox {
        Figure { objectName: "familiarSD"; implicitWidth: 200; implicitHeight: 200 }
        VBox {
            Heading { objectName: "nameText"; align: Qt.AlignLeft }
            Label { objectName: "stepText"; align: Qt.AlignLeft }
            SmallButton { objectName: "familiarBtn"; key: "FAMILIAR.LIST_TITLE"; color: Theme.dusk }
            SmallButton { objectName: "currentSkinBtn"; key: "FAMILIAR.BASE_LOOK"; color: Theme.dusk }
        }
    }
    List { objectName: "scroll"; slot: SlotFamiliarSkinList {} Layout.fillHeight: true }
    HBox {
        Layout.fillWidth: false

        Button { objectName: "cancelBtn"; key: "COMMON.CANCEL"; color: Theme.dusk; implicitWidth: 240 }
        Button { objectName: "confirmBtn"; key: "COMMON.CONFIRM"; primary: true; implicitWidth: 240 }
    }
}
