import kit

SmallButton { implicitWidth: 280; Layout.fillWidth: true; size: 20 }
