// SCASM highlighting and fold levels for a text pane, on QScintilla's container lexing:
// Scintilla asks for the lines that are about to be shown (and those after an edit), and
// each line is styled from the state its previous line left (see editor/scasmsyntax.h).
#pragma once

#include "editor/scasmsyntax.h"

#include <Qsci/qscilexercustom.h>

#include <vector>

class QFont;
class QPalette;

namespace brelmont {

class ScasmLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit ScasmLexer(QObject* parent = nullptr);

    const char* language() const override;
    QString description(int style) const override;
    const char* wordCharacters() const override;
    void styleText(int start, int end) override;

    // Colours that read well on the palette's base colour, light or dark.
    void applyPalette(const QPalette& palette);
    // One font for every style (commands and label definitions are bold).
    void applyFont(const QFont& font);

    // The command names and signatures shipped with the program (data/scasm/), read once.
    static const scasm::CommandSet& Commands();
    static const std::vector<scasm::Signature>& Signatures();

private:
    std::vector<unsigned char> styles_;
};

} // namespace brelmont
