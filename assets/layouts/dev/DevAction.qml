import kit

SmallButton { implicitWidth: 200; Layout.fillWidth: true; size: 20 }
