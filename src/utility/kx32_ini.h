#pragma once

// The settings store: one INI file beside the executable, read and written one value per call,
// so a value written by one command is on disk before the next command runs. With it, the
// program's own folder and name.

#include "platform/path_rules.h"

#include <QList>
#include <QString>

namespace orvanto {

using TarrayOfString = QList<QString>;

// ---- The program's file and folder ---------------------------------------------------------
// Each routine has a pure form that takes the executable's path and the host's path rules, so
// any path can be tried; the plain form uses the running executable.

QString GetIniFileName(const QString &executablePath, const PathRules &rules = PathRules::host());
QString GetAppDir(const QString &executablePath, const PathRules &rules = PathRules::host());
QString GetAppName(const QString &executablePath, bool upper, const PathRules &rules = PathRules::host());

QString GetIniFileName();
QString GetAppDir();
QString GetAppName(bool upper);

} // namespace orvanto
