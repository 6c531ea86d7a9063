#pragma once

#include <QCoreApplication>

// The fixed texts of start-up: its question and its message, in one place. Each is marked for
// the translation tools and translated where it is shown.
namespace app {

inline constexpr const char* kResumeQuestionText =
    QT_TRANSLATE_NOOP("app", "Do you want to resume the last visited pages?");
inline constexpr const char* kHandOverFailed = QT_TRANSLATE_NOOP("app", "App:Fail to create share memory!");

}  // namespace app
