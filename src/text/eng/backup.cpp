#include "text/text.h"

namespace txt {

QString InvalidGameBackup() { return QStringLiteral("Invalid game backup"); }

}  // namespace txt
