import kit

HBox {
    objectName: "captainPreset"
    spacing: Theme.tight

    Badge { objectName: "presetIdText"; color: Theme.amber }
    Icon { objectName: "roleImage"; size: 40 }
    Icon { objectName: "attributeImage"; size: 40 }
    Label { objectName: "presetNameText"; align: Qt.AlignLeft; elide: true }
}
