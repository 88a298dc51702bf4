#pragma once
// UTF-8 texts of the logic to Qt's strings, written out at every use.

#include <QString>

#include <string>
#include <string_view>

namespace zezav {

inline QString qt(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

inline std::string utf8(const QString& texto) { return texto.toStdString(); }

}  // namespace zezav
