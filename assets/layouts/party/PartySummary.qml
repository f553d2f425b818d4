import kit

VBox {
    id: summary
    property int size: 80
    default property alias items: footer.data
    objectName: "summary"

    data: [
        HBox {
            objectName: "positions"
            spacing: Theme.tight
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignCenter
            Repeater { model: 6; SlotFormationPos { objectName: index; size: summary.size } }
        },
        HBox {
            id: footer
            CaptainPresetTag {}
            Icon { objectName: "familiarImage"; size: 56; visible: sprite !== "" }
        }
    ]
}
