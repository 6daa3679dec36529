// Repaints of a Scintilla view held back while lines are worked on away from it.
//
// Scintilla 3 asks for a repaint of the whole view at each new line state, style or mark
// (indicator) it is given outside a paint, wherever the line is. A 20 MB source worked on
// when idle (its styles, the checker's marks) was thus repainted whole after every slice,
// and a key typed meanwhile waited for those repaints. While a HeldRepaints lives, the view
// takes no repaint request; done() lets them through again and repaints the view once when
// what was worked on reaches the lines shown.
#pragma once

#include <QWidget>
#include <Qsci/qsciscintilla.h>

namespace brelmont {

class HeldRepaints {
public:
    explicit HeldRepaints(QsciScintilla* ed)
        : ed_(ed),
          view_(ed->viewport()),
          held_(view_->testAttribute(Qt::WA_UpdatesDisabled))
    {
        // The attribute is set directly: turning updates on again through setUpdatesEnabled()
        // repaints the whole view every time.
        view_->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    HeldRepaints(const HeldRepaints&) = delete;
    HeldRepaints& operator=(const HeldRepaints&) = delete;
    ~HeldRepaints() { view_->setAttribute(Qt::WA_UpdatesDisabled, held_); }

    // Whether document lines first up to (not with) end reach the lines shown.
    bool reachesShown(long first, long end)
    {
        if (firstShown_ < 0) {
            using Sci = QsciScintillaBase;
            const long top = ed_->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
            firstShown_ = ed_->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(top));
            lastShown_ =
                ed_->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE,
                                   static_cast<unsigned long>(top + ed_->SendScintilla(Sci::SCI_LINESONSCREEN) + 1));
        }
        return first <= lastShown_ && end > firstShown_;
    }

    // Lets repaints through again; the view is repainted when `repaint` (and when it was not
    // held already by somebody else, who repaints it then).
    void done(bool repaint)
    {
        view_->setAttribute(Qt::WA_UpdatesDisabled, held_);
        if (repaint && !held_)
            view_->update();
    }

private:
    QsciScintilla* ed_;
    QWidget* view_;
    bool held_;
    long firstShown_ = -1;
    long lastShown_ = -1;
};

} // namespace brelmont
