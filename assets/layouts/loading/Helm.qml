import kit

Icon {
    id: helm

    name: "title/helm"
    size: 120

    NumberAnimation on rotation { running: helm.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 2400 }
}
