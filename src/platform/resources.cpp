// Anchor of the object library that carries the compiled-in pictures (res/res.qrc).
