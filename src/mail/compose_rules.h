// What the compose window makes of the user's input.
#pragma once

#include <QString>

namespace tavu {

// Above this the size of an e-mail is shown as a warning.
inline constexpr double kLargeMailKb = 2500;

double EstimateMailSizeKb(double files_kb, qsizetype file_count);

// Addresses separated by "," or ";", as a list for the SMTP class.
QString NormaliseRecipients(const QString& typed);

// The user's text, followed by our note in the language in force.
QString MessageWithNote(const QString& typed);

}  // namespace tavu
