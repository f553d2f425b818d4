import kit

Burst { reach: 170; sparkCount: 10; duration: 600; autoPlay: false }
