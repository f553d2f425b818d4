import kit

VBox {
    List { objectName: "scroll"; horizontal: true; implicitHeight: 100; Layout.fillWidth: true; slot: Button {} }
    Carousel { objectName: "snap"; dots: false; implicitHeight: 100; Layout.fillWidth: true; slot: Button {} }
    Body { objectName: "snapText" }
}
