#include "text/text.h"

namespace txt {

QString InvalidGameBackup() { return QStringLiteral("Spielsicherung fehlerhaft"); }

}  // namespace txt
