#pragma once

#include <QCoreApplication>
#include <QString>

// The fixed texts of the platform layer: why a file could not be used, as the user is told.
namespace platform {

inline QString platformText(const char* source)
{
    return QCoreApplication::translate("platform", source);
}

inline constexpr const char* kNotAFile = QT_TRANSLATE_NOOP("platform", "it is not a file");
inline constexpr const char* kJsonError = QT_TRANSLATE_NOOP("platform", "%1 at byte %2");
inline constexpr const char* kNoRegistry = QT_TRANSLATE_NOOP("platform", "it holds no registry");
inline constexpr const char* kRegistryKept =
    QT_TRANSLATE_NOOP("platform", "The registry file %1 could not be read (%2) and could not be moved aside; "
                                  "Paravel runs without it and leaves it as it is.");
inline constexpr const char* kRegistryMoved =
    QT_TRANSLATE_NOOP("platform", "The registry file %1 could not be read (%2). It was moved to %3, and Paravel "
                                  "starts with an empty registry.");

}  // namespace platform
