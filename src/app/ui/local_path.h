#pragma once
#include <QString>
#include <string>

namespace app::ui {

// A file name as the system has it (bytes, mostly UTF-8) and as the window holds it. A
// name that is not valid UTF-8 keeps each stray byte as a lone surrogate (U+DC80 to
// U+DCFF), so it comes back byte for byte when the file is opened: QFile::decodeName
// would turn those bytes into U+FFFD and lose the file.
QString PathFromLocal(const std::string& bytes);
std::string LocalPath(const QString& path);

// A file, not a folder or a pipe, that may be read: by its name as the system has it.
bool IsReadableFile(const std::string& path);

}  // namespace app::ui
