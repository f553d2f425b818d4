import kit

Group {
    anchors.fill: parent
    z: 1
    slot: Burst { reach: 48; sparkCount: 6; duration: 350 }
}
