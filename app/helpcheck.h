// A look at a help collection before the help engine reads it. The collection and the
// documentation files it lists are SQLite databases; one from an unknown folder may be
// damaged, or hold views that never end, and the engine would then hang the program. This
// reads them read-only, within a time limit, and accepts only files made of plain tables
// that can all be read.
#pragma once

#include <QString>

#include <chrono>

namespace brelmont {

inline constexpr std::chrono::milliseconds kHelpReadLimit{3000};

// Empty when `collectionFile` and every documentation file it lists can be read within
// `limit` (all together); otherwise why not, in words that finish the sentence "Cannot open
// the help file X: ...".
QString CheckHelpCollection(const QString& collectionFile, std::chrono::milliseconds limit = kHelpReadLimit);

} // namespace brelmont
