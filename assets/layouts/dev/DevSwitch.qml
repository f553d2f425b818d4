import kit

CheckBox { implicitWidth: 200; Layout.fillWidth: true }
