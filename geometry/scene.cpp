/*
 * Turns scasm statements into faces, segments, dots, points, outlines and marks in world
 * coordinates, and lists the problems met on the way. ReadScene picks the region around the caret;
 * BuildScene gives it to a Builder, whose walk hands commands to statement() and is entered again
 * for subroutine calls. Transform, movers and run-time condition travel in a Frame made anew for a
 * call, while point tables, bitmap, pen and variables belong to the Builder and outlast it. Order
 * matters: a list's points are placed when it is read, so a later transform, variable or RefPoint
 * does not change them.
 */
#include "geometry/scene.h"

#include "base/asciicase.h"
#include "editor/scasmsyntax.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace brelmont::geometry {

using ascii::EqualNoCase;
using ascii::LowerCopy;

namespace {

// Compares without regard to case and accepts commands alone, so a label that happens to be called
// Area opens no block.
bool Is(const Statement& s, std::string_view name)
{
    return s.kind == scasm::StatementKind::Command && EqualNoCase(s.name, name);
}

bool IsOpener(const Statement& s)
{
    return Is(s, "Area") || Is(s, "Area15") || Is(s, "Area16") || Is(s, "Area16N");
}

// ReadScene does not pair the names: the first closer met ends the block, whichever opener began
// it.
bool IsCloser(const Statement& s)
{
    return Is(s, "EndA") || Is(s, "End15") || Is(s, "End16");
}

// A transform in the source's own axis order (x z y: east, up, north), applied to a row
// vector: p' = p M + t.
struct Xform {
    // Row 0 is where the east axis goes, row 1 up, row 2 north. The default is the identity, so an
    // Xform left alone changes nothing.
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double t[3] = {0, 0, 0};

    // The two arrays must differ, because out[0] is written while in[0] is still needed for out[1]
    // and out[2].
    void apply(const double in[3], double out[3]) const
    {
        for (int j = 0; j < 3; ++j)
            out[j] = in[0] * m[0][j] + in[1] * m[1][j] + in[2] * m[2][j] + t[j];
    }
    // Leaves out the offset, for directions: a normal turns with its block but does not shift with
    // it.
    void applyLinear(const double in[3], double out[3]) const
    {
        for (int j = 0; j < 3; ++j)
            out[j] = in[0] * m[0][j] + in[1] * m[1][j] + in[2] * m[2][j];
    }
    // This transform first, then `outer`.
    Xform then(const Xform& outer) const
    {
        // With row vectors the inner matrix stands on the left of the product; the other way
        // round, `outer` would act first.
        Xform r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = m[i][0] * outer.m[0][j] + m[i][1] * outer.m[1][j] + m[i][2] * outer.m[2][j];
        // The inner offset is itself a point to the outer transform. Moving 1 east and then
        // turning by heading 90 gives the offset (0, 0, -1), one unit south.
        outer.apply(t, r.t);
        return r;
    }
    // Expanded along the first row; transform() uses it to refuse a matrix that would flatten its
    // block.
    double determinant() const
    {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    }
};

// Pitch, bank and heading in degrees, as the calls give them: heading turns clockwise seen
// from above, pitch about the east axis, bank about the north axis.
Xform Rotation(double pitch, double bank, double heading)
{
    constexpr double kDegree = std::numbers::pi / 180.0;
    auto mul = [](const Xform& a, const Xform& b) {
        Xform r = a.then(b);
        return r;
    };
    // These start as the identity, so just the four cells of the turning plane have to be filled
    // in.
    Xform rz, rx, ry;
    const double cb = std::cos(bank * kDegree), sb = std::sin(bank * kDegree);
    // Bank mixes east and up: at 90 degrees (1, 0, 0) becomes (0, 1, 0), so a positive bank lifts
    // the east side.
    rz.m[0][0] = cb;
    rz.m[0][1] = sb;
    rz.m[1][0] = -sb;
    rz.m[1][1] = cb;
    const double cp = std::cos(pitch * kDegree), sp = std::sin(pitch * kDegree);
    // Pitch mixes up and north: at 90 degrees (0, 0, 1) becomes (0, -1, 0), so a positive pitch
    // lowers the north end.
    rx.m[1][1] = cp;
    rx.m[1][2] = sp;
    rx.m[2][1] = -sp;
    rx.m[2][2] = cp;
    const double ch = std::cos(heading * kDegree), sh = std::sin(heading * kDegree);
    // Heading mixes east and north: at 90 degrees north (0, 0, 1) becomes (1, 0, 0), which is
    // east.
    ry.m[0][0] = ch;
    ry.m[0][2] = -sh;
    ry.m[2][0] = sh;
    ry.m[2][2] = ch;
    // Bank acts first, then pitch, then heading. Rotations do not commute, so another order would
    // turn a called part differently once two of the angles are not zero.
    return mul(mul(rz, rx), ry);
}

// Gives the zero vector when the length is close to zero or not finite, and callers test for
// exactly that to learn that no direction is known. The negated comparison makes a NaN length fail
// as well.
Vec3 Normalised(const Vec3& v)
{
    const double len = std::sqrt(v.e * v.e + v.n * v.n + v.u * v.u);
    if (!(len > 1e-12) || !std::isfinite(len))
        return {};
    return {v.e / len, v.n / len, v.u / len};
}

// The normal by Newell's method (east, north, up, right-handed): it points to the side from
// which the points run counter-clockwise.
Vec3 Newell(const std::vector<Vec3>& p)
{
    Vec3 n;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec3& a = p[i];
        // The modulo joins the last point to the first and so closes the outline.
        const Vec3& b = p[(i + 1) % p.size()];
        // Summing over the edges gives a normal even if the first three points lie on one line.
        // For (0, 0), (1, 0), (1, 1) in east and north the up terms are 0, 0 and 1, so points
        // running counter-clockwise from above give a normal that points up.
        n.e += (a.n - b.n) * (a.u + b.u);
        n.n += (a.u - b.u) * (a.e + b.e);
        n.u += (a.e - b.e) * (a.n + b.n);
    }
    return Normalised(n);
}

// The position is already in world coordinates, so elements copy it as it stands.
struct Entry {
    Vec3 pos;
    Vec3 normal;
    std::pair<double, double> texel;
    std::size_t line = 0;
};

// The count is a remainder: seven values in groups of three give "1 value left over".
std::string LeftOver(const std::string& command, std::size_t count)
{
    return command + ": " + std::to_string(count) + (count == 1 ? " value" : " values") + " left over";
}

// The point or vertex table: entries by number, densely, since lists count from their first
// number up.
class Table {
public:
    // Takes the result of Index directly: no index, a number past the end and a number never set
    // all give nullptr. The pointer leads into a vector that set() may reallocate, so use it
    // before the next set().
    const Entry* find(std::optional<int> n) const
    {
        return n && *n >= 0 && static_cast<std::size_t>(*n) < valid_.size() && valid_[static_cast<std::size_t>(*n)]
                   ? &entries_[static_cast<std::size_t>(*n)]
                   : nullptr;
    }
    void set(int n, const Entry& e)
    {
        // n must not be negative, since the cast would make a huge size of it; callers start from
        // a number that Index has accepted.
        const auto at = static_cast<std::size_t>(n);
        if (at >= entries_.size()) {
            // Both vectors grow together, because find() checks the length of valid_ alone before
            // it reads entries_. Numbers jumped over stay invalid.
            entries_.resize(at + 1);
            valid_.resize(at + 1);
        }
        // A number given twice keeps the later entry. Elements already built hold copies and do
        // not change.
        entries_[at] = e;
        valid_[at] = true;
    }

private:
    std::vector<Entry> entries_;
    std::vector<bool> valid_;
};

// A table index: a whole number within the tables' range, or nothing.
std::optional<int> Index(double v)
{
    // The negated range also rejects NaN, and it comes before the cast, which is undefined for
    // values an int cannot hold. 12 passes, 12.5 and -1 give nothing, and 1048576 is the highest
    // number accepted.
    if (!(v >= 0 && v <= (1 << 20)) || v != std::floor(v))
        return std::nullopt;
    return static_cast<int>(v);
}

// The problem text in call() spells this limit out as 16, so the two have to change together.
constexpr int kMaxCallDepth = 16;
// Index puts the same bound on the first number of a list; this one stops the numbers that
// readTable counts up from there.
constexpr int kMaxTableEntries = 1 << 20;

// Holds references to the scene and the options, so both must outlive it. Elements name their
// statements by index, so the statement list must not change during the run.
class Builder {
public:
    Builder(Scene& scene, const ReadOptions& options) : scene_(scene), options_(options)
    {
        context_.parameters = options.parameters;
        // Labels are gathered first because findLabel, which the second loop calls, searches them.
        for (std::size_t i = 0; i < scene_.statements.size(); ++i) {
            const Statement& s = scene_.statements[i];
            if (s.kind == scasm::StatementKind::LabelDefinition)
                labels_.emplace(s.name, static_cast<int>(i));
        }
        // The targets must be known before the walk starts, since a subroutine may stand above its
        // first call and walk() has to pass over it there.
        for (const Statement& s : scene_.statements) {
            if (s.kind != scasm::StatementKind::Command || s.params.empty() || !IsCall(s))
                continue;
            if (int target = findLabel(s.params[0].text); target >= 0)
                callTargets_.insert(target);
        }
    }

    void run()
    {
        Frame frame;
        walk(0, frame, false);
    }

private:
    // The state of one walk. A subroutine gets its own, so a transform or a condition left open in
    // it ends with the call and does not reach the caller.
    struct Frame {
        Xform xform;
        std::vector<Xform> stack; // open Transform_Mat blocks
        // Indexes of the calls and Transform_Mat statements in force, outermost first.
        std::vector<int> movers;
        // The length of movers when each open block began; pushed and popped in step with stack.
        std::vector<int> moverStack;
        // Index of the statement that opened the condition in force, or -1 for none.
        int condition = -1;
        std::set<std::string> awaited; // labels that end the run-time condition
        bool toEnd = false;            // a condition whose target is the end of the block
        int depth = 0;
        std::vector<int> activeCalls;
    };
    // One open Mif: whether its current branch is read, whether its condition could not be worked
    // out, and whether the Mif itself stands in a branch that is read.
    struct MifLevel {
        bool taking = true;
        bool guessed = false;
        bool parentTaking = true;
    };

    static bool IsCall(const Statement& s)
    {
        return Is(s, "Call") || Is(s, "Call32") || Is(s, "RotatedCall") || Is(s, "TransformCall") ||
               Is(s, "PerspectiveCall") || Is(s, "PerspectiveCall2") || Is(s, "ShadowCall");
    }

    static bool IsCondition(const Statement& s)
    {
        if (s.kind != scasm::StatementKind::Command)
            return false;
        // Any command whose name begins with "if" counts, and so do the plain jumps: what follows
        // a jump is marked as conditional, not left out.
        const std::string n = LowerCopy(s.name);
        return n.rfind("if", 0) == 0 || n == "jump" || n == "jump32";
    }

    int findLabel(std::string_view token) const
    {
        // Expects the token with its colon. An exact match wins; failing that, the first label in
        // sorted order that differs in case alone is taken.
        if (token.empty() || token[0] != ':')
            return -1;
        const std::string name(token.substr(1));
        if (auto it = labels_.find(name); it != labels_.end())
            return it->second;
        for (const auto& [label, index] : labels_)
            if (EqualNoCase(label, name))
                return index;
        return -1;
    }

    void problem(std::size_t line, std::string text) { scene_.problems.push_back({line, std::move(text)}); }

    Origin origin(int statement, std::size_t line, const Frame& f) const
    {
        // Copies the condition, movers and Mif state of this moment, so call it while the frame of
        // the element is still in force.
        Origin o;
        o.statement = statement;
        o.line = line;
        o.condition = f.condition;
        o.guessedMif = guessedMif();
        o.movers = f.movers;
        return o;
    }

    bool guessedMif() const
    {
        // Looks beyond the innermost level, because a Mif with a known condition inside a guessed
        // one is still drawn on a guess.
        for (const MifLevel& m : mif_)
            if (m.guessed)
                return true;
        return false;
    }
    // The innermost level is enough: a Mif opened in an unread branch is itself marked as not
    // taking, and Melse cannot revive it.
    bool taking() const { return mif_.empty() || mif_.back().taking; }

    // Finite plain numbers are taken directly; other tokens go through Evaluate with the
    // parameters and the variables set so far. A failure is reported here, so callers just skip
    // what needed the value.
    std::optional<double> value(const Token& t)
    {
        if (t.kind == scasm::TokenKind::Number)
            if (std::optional<double> plain = scasm::NumberValue(t); plain && std::isfinite(*plain))
                return plain;
        Value v = Evaluate(t.text, context_);
        if (!v) {
            problem(t.span.line, v.problem);
            return std::nullopt;
        }
        return *v;
    }

    // The source order is east, up, north, while Vec3 is east, north, up, hence the swap. Under
    // the identity, x 1, z 2, y 3 becomes e 1, n 3, u 2.
    Vec3 toWorld(const Frame& f, double x, double z, double y) const
    {
        const double in[3] = {x, z, y};
        double out[3];
        f.xform.apply(in, out);
        return {out[0], out[2], out[1]};
    }
    Vec3 directionToWorld(const Frame& f, double x, double z, double y) const
    {
        const double in[3] = {x, z, y};
        double out[3];
        f.xform.applyLinear(in, out);
        return {out[0], out[2], out[1]};
    }

    // Reads `stride` values per entry starting at params[from] into the table from `first` on.
    void readTable(const Statement& s, std::size_t from, std::size_t stride, int statement, const Frame& f,
                   Table& table, bool vectors, bool showPoints)
    {
        // The list's first number stands just before its values, at params[from - 1]; a list too
        // short to hold it is passed over.
        if (from >= s.params.size() + 1)
            return;
        std::optional<double> first = from > 0 ? value(s.params[from - 1]) : std::optional<double>(0);
        if (!first)
            return;
        if (!Index(*first)) {
            problem(s.params[from - 1].span.line, "'" + s.params[from - 1].text + "' is no point number");
            return;
        }
        int number = *Index(*first);
        const std::size_t count = s.params.size() - from;
        // The remainder is reported, but whole groups are still read: seven values with a stride
        // of 3 give two entries.
        if (count % stride != 0)
            problem(s.params.empty() ? s.nameSpan.line : s.params.back().span.line, LeftOver(s.name, count % stride));
        // The number advances past a bad group too, so later entries keep their places: counting
        // from 10, a faulty second group leaves 11 unset by this list and the third group is still
        // 12.
        for (std::size_t i = from; i + stride <= s.params.size(); i += stride, ++number) {
            double v[8] = {};
            bool ok = true;
            // Goes on after a bad value, so that each faulty one in the group gets its own
            // problem.
            for (std::size_t k = 0; k < stride && k < 8; ++k) {
                auto x = value(s.params[i + k]);
                if (!x)
                    ok = false;
                else
                    v[k] = *x;
            }
            if (!ok || number > kMaxTableEntries)
                continue;
            Entry e;
            // Placed with the transform in force now. Drawing commands take the stored position,
            // so a Transform_Mat opened afterwards does not move this entry.
            e.pos = toWorld(f, v[0], v[1], v[2]);
            e.line = s.params[i].span.line;
            if (vectors && stride >= 6)
                e.normal = Normalised(directionToWorld(f, v[3], v[4], v[5]));
            if (stride >= 8)
                e.texel = {v[6], v[7]};
            table.set(number, e);
            if (showPoints)
                scene_.points.push_back({e.pos, number, origin(statement, e.line, f)});
        }
    }

    // A polygon command: its kind word, its normal when manual, then `stride` tokens a point.
    void polygon(const Statement& s, int statement, const Frame& f, std::size_t stride, bool textured)
    {
        std::size_t i = 0;
        enum class Side { Manual, Clockwise, CounterClockwise } side = Side::Clockwise;
        Vec3 manual;
        std::string kind = s.params.empty() ? std::string() : LowerCopy(s.params[0].text);
        if (kind == "a") {
            i = 1;
        } else if (kind == "ai") {
            // Both words take the visible side from the winding: "a" shows the side from which the
            // points run clockwise, "ai" the opposite one.
            i = 1;
            side = Side::CounterClockwise;
        } else {
            i = kind == "m" ? 1 : 0;
            side = Side::Manual;
            // An empty list ends here as well, since its kind is the empty string. The fourth
            // value, the distance, must be present but is skipped unread.
            if (s.params.size() < i + 4) {
                problem(s.nameSpan.line, s.name + " lacks its normal and distance");
                return;
            }
            double v[3];
            for (int k = 0; k < 3; ++k) {
                auto x = value(s.params[i + static_cast<std::size_t>(k)]);
                if (!x)
                    return;
                v[k] = *x;
            }
            manual = Normalised(directionToWorld(f, v[0], v[1], v[2]));
            i += 4;
        }
        Face face;
        face.origin = origin(statement, s.nameSpan.line, f);
        if (textured)
            face.bitmap = bitmap_;
        // i cannot exceed the list's size at this point, so the unsigned subtraction does not
        // wrap, and back() has an element: either a kind word was read or the count above was met.
        if ((s.params.size() - i) % stride != 0)
            problem(s.params.back().span.line, LeftOver(s.name, (s.params.size() - i) % stride));
        for (; i + stride <= s.params.size(); i += stride) {
            // A corner that cannot be found is left out, and the polygon is drawn with the others
            // as long as three remain.
            auto n = value(s.params[i]);
            if (!n)
                continue;
            const std::optional<int> number = Index(*n);
            const Entry* entry = points_.find(number);
            if (!entry) {
                problem(s.params[i].span.line, "point " + s.params[i].text + " is not in the point list");
                continue;
            }
            face.points.push_back(entry->pos);
            if (textured && stride >= 3) {
                auto u = value(s.params[i + 1]);
                auto v = value(s.params[i + 2]);
                // An unreadable texture coordinate becomes 0 instead of being dropped, which keeps
                // texels in step with points.
                face.texels.emplace_back(u.value_or(0), v.value_or(0));
            }
        }
        if (face.points.size() < 3) {
            problem(s.nameSpan.line, s.name + " has fewer than three points");
            return;
        }
        // Newell gives the counter-clockwise side, so the clockwise cases below take its negative.
        const Vec3 ccw = Newell(face.points);
        if (side == Side::Manual) {
            face.visible = manual;
            // A zero normal names no side. The face is kept and shown like one of kind "a".
            if (manual.e == 0 && manual.n == 0 && manual.u == 0) {
                problem(s.nameSpan.line, s.name + " has a zero normal");
                face.visible = {-ccw.e, -ccw.n, -ccw.u};
            }
        } else if (side == Side::Clockwise) {
            face.visible = {-ccw.e, -ccw.n, -ccw.u};
        } else {
            face.visible = ccw;
        }
        scene_.faces.push_back(std::move(face));
    }

    // Reports its own failures, so a caller that gets nullptr has nothing to add.
    const Entry* point(const Token& t)
    {
        auto n = value(t);
        if (!n)
            return nullptr;
        const Entry* entry = points_.find(Index(*n));
        if (!entry)
            problem(t.span.line, "point " + t.text + " is not in the point list");
        return entry;
    }

    void call(const Statement& s, int statement, Frame& f)
    {
        if (s.params.empty()) {
            problem(s.nameSpan.line, s.name + " names no label");
            return;
        }
        const int target = findLabel(s.params[0].text);
        if (target < 0) {
            problem(s.nameSpan.line, "no label " + s.params[0].text + " in this block");
            return;
        }
        if (f.depth >= kMaxCallDepth) {
            problem(s.nameSpan.line, "calls nested deeper than 16");
            return;
        }
        // activeCalls is the chain of calls leading here, not a list of past calls, so a label may
        // be called twice in a row; just a loop is refused.
        if (std::find(f.activeCalls.begin(), f.activeCalls.end(), target) != f.activeCalls.end()) {
            problem(s.nameSpan.line, "a call of " + s.params[0].text + " from inside itself");
            return;
        }
        // Literal values move and turn; a run-time variable counts as 0.
        auto literal = [&](std::size_t k) {
            // A parameter that is absent counts as 0 too, and a failed Evaluate adds no problem
            // here, unlike in value().
            if (k >= s.params.size())
                return 0.0;
            Value v = Evaluate(s.params[k].text, context_);
            return v ? *v : 0.0;
        };
        Xform local;
        if (Is(s, "RotatedCall")) {
            local = Rotation(literal(1), literal(2), literal(3));
        } else if (Is(s, "TransformCall")) {
            // The angles stand at 4, 6 and 8, and the parameters between them are not read. The
            // offset is added after the rotation, so it runs along the caller's axes and not the
            // turned ones.
            local = Rotation(literal(4), literal(6), literal(8));
            local.t[0] = literal(1);
            local.t[1] = literal(2);
            local.t[2] = literal(3);
        }
        Frame inner;
        // The call's own transform acts first and the caller's after it, so nested calls add up
        // from the inside out.
        inner.xform = local.then(f.xform);
        inner.movers = f.movers;
        // A plain Call is recorded as a mover too, although its own transform is the identity.
        inner.movers.push_back(statement);
        inner.condition = f.condition;
        inner.depth = f.depth + 1;
        inner.activeCalls = f.activeCalls;
        inner.activeCalls.push_back(target);
        walk(static_cast<std::size_t>(target) + 1, inner, true);
    }

    void walk(std::size_t from, Frame& f, bool subroutine)
    {
        const std::size_t count = scene_.statements.size();
        // Levels up to this depth belong to the caller: Melse and MifEnd in a subroutine leave
        // them alone, and levels still open at the end are popped.
        const std::size_t mifDepth = mif_.size();
        for (std::size_t i = from; i < count; ++i) {
            const Statement& s = scene_.statements[i];
            const int index = static_cast<int>(i);
            if (s.kind == scasm::StatementKind::LabelDefinition) {
                if (!taking())
                    continue;
                // The skip stops on the Return, which the loop's own step then passes; without a
                // Return the rest of the statements is skipped. In a subroutine the test is off,
                // so a further target label is walked straight through.
                if (!subroutine && callTargets_.count(index)) {
                    // A called subroutine is drawn where it is called, not where it stands.
                    while (i + 1 < count && !Is(scene_.statements[i + 1], "Return"))
                        ++i;
                    ++i;
                    continue;
                }
                if (f.awaited.erase(s.name) || f.awaited.erase(LowerCopy(s.name))) {
                    // The condition ends when no label is awaited any more. With :A and :B both
                    // awaited, what follows :A stays conditional until :B. With toEnd set it lasts
                    // as long as the frame.
                    if (f.awaited.empty() && !f.toEnd)
                        f.condition = -1;
                }
                continue;
            }
            // Conditional assembly decides what is read at all.
            if (Is(s, "Mif")) {
                MifLevel level;
                // In an unread branch the condition is not evaluated and raises no problem, but
                // the level is still pushed so that its MifEnd has something to pop.
                level.parentTaking = taking();
                if (level.parentTaking) {
                    std::optional<double> v;
                    if (!s.params.empty()) {
                        std::string cond;
                        // The tokens are joined with spaces, so a condition of several parts is
                        // evaluated as one expression.
                        for (const Token& t : s.params)
                            cond += (cond.empty() ? "" : " ") + t.text;
                        Value val = Evaluate(cond, context_);
                        if (val)
                            v = *val;
                    }
                    if (v) {
                        level.taking = *v != 0;
                    } else {
                        level.taking = true;
                        level.guessed = true;
                        problem(s.nameSpan.line, "Mif condition not known: its first branch is drawn");
                    }
                } else {
                    level.taking = false;
                }
                mif_.push_back(level);
                continue;
            }
            if (Is(s, "Melse")) {
                if (mif_.size() > mifDepth) {
                    MifLevel& level = mif_.back();
                    // Reads the second branch if the first was passed over. A guessed level keeps
                    // to its first branch, and one inside an unread branch stays unread.
                    level.taking = level.parentTaking && !level.taking && !level.guessed;
                }
                continue;
            }
            if (Is(s, "MifEnd")) {
                if (mif_.size() > mifDepth)
                    mif_.pop_back();
                continue;
            }
            if (!taking())
                continue;
            if (subroutine && Is(s, "Return"))
                break;
            statement(s, index, f);
        }
        while (mif_.size() > mifDepth)
            mif_.pop_back();
    }

    void statement(const Statement& s, int index, Frame& f)
    {
        if (s.kind == scasm::StatementKind::Stray) {
            problem(s.nameSpan.line, "'" + s.name + "' starts no command");
            return;
        }
        if (s.kind != scasm::StatementKind::Command)
            return;
        // The problem is noted, but the parameters that were read are still used.
        if (s.hasList && !s.closed)
            problem(s.nameSpan.line, s.name + "( has no closing )");
        const std::string name = LowerCopy(s.name);
        if (IsCondition(s)) {
            // The earliest open condition stays the one recorded; further ones add labels to wait
            // for. Nothing is skipped here: what follows is read and its elements are marked.
            if (f.condition < 0)
                f.condition = index;
            const std::string target = s.params.empty() ? std::string(":") : s.params[0].text;
            // A target that is missing, unknown or behind this statement leaves no label ahead to
            // wait for, so the condition holds to the end of the frame.
            if (target == ":" || target.empty() || target[0] != ':' || findLabel(target) < 0 ||
                findLabel(target) < index)
                f.toEnd = true;
            else
                f.awaited.insert(target.substr(1));
            return;
        }
        if (name == "points" || name == "vecpoints") {
            if (s.params.empty()) {
                problem(s.nameSpan.line, s.name + " is empty");
                return;
            }
            const std::string kind = LowerCopy(s.params[0].text);
            if (name == "points" && kind == "g") {
                geographic(s, index, f);
                return;
            }
            if (name == "vecpoints") {
                // "m" adds the three values of a normal and "p" two more values that are read but
                // not kept; other kinds carry the position alone.
                const std::size_t stride = kind == "m" ? 6 : kind == "p" ? 5 : 3;
                readTable(s, 2, stride, index, f, points_, kind == "m", true);
                return;
            }
            readTable(s, 1, 3, index, f, points_, false, true);
            return;
        }
        if (name == "defpoint") {
            readTable(s, 1, 3, index, f, points_, false, true);
            return;
        }
        if (name == "vertexlist") {
            // Vertices have a table of their own, so vertex 5 and point 5 do not clash; the
            // scene's points show both.
            readTable(s, 1, 8, index, f, vertices_, true, true);
            return;
        }
        if (name == "poly" || name == "concavepoly" || name == "vecpoly" || name == "shadedpoly") {
            polygon(s, index, f, 1, false);
            return;
        }
        if (name == "texpoly" || name == "texvecpoly" || name == "shadedtexpoly") {
            // A corner takes three tokens here: the point number and its two texture coordinates.
            polygon(s, index, f, 3, true);
            return;
        }
        if (name == "drawtrilist" || name == "drawlinelist") {
            vertexDrawing(s, index, f, name == "drawtrilist");
            return;
        }
        if (name == "startsurface") {
            // Having a value marks the surface as open even while it is empty. Until EndSurface,
            // MoveToPt and DrawToPt both add corners instead of moving the pen.
            surface_ = std::vector<Vec3>();
            surfaceLine_ = s.nameSpan.line;
            surfaceStatement_ = index;
            return;
        }
        if (name == "endsurface") {
            if (surface_ && surface_->size() >= 3) {
                Face face;
                face.points = *surface_;
                // A surface has no kind word, so it is shown from the side where its points run
                // clockwise.
                const Vec3 ccw = Newell(face.points);
                face.visible = {-ccw.e, -ccw.n, -ccw.u};
                face.origin = origin(surfaceStatement_, surfaceLine_, f);
                scene_.faces.push_back(std::move(face));
            } else if (surface_) {
                problem(surfaceLine_, "a surface with fewer than three points");
            }
            surface_.reset();
            return;
        }
        if (name == "movetopt" || name == "drawtopt") {
            if (s.params.empty())
                return;
            const Entry* p = point(s.params[0]);
            if (!p)
                return;
            if (surface_) {
                surface_->push_back(p->pos);
            } else {
                // Moving to 1, then drawing to 2 and to 3, gives the segments 1-2 and 2-3. With no
                // pen position yet, DrawToPt just sets one.
                if (name == "drawtopt" && pen_)
                    scene_.segments.push_back({*pen_, p->pos, origin(index, s.nameSpan.line, f)});
                pen_ = p->pos;
            }
            return;
        }
        if (name == "dot") {
            if (s.params.size() < 3) {
                problem(s.nameSpan.line, "Dot needs x z y");
                return;
            }
            auto x = value(s.params[0]), z = value(s.params[1]), y = value(s.params[2]);
            if (x && z && y)
                scene_.dots.push_back({toWorld(f, *x, *z, *y), 0, origin(index, s.nameSpan.line, f)});
            return;
        }
        if (name == "dotpt") {
            if (!s.params.empty())
                if (const Entry* p = point(s.params[0]))
                    scene_.dots.push_back({p->pos, 0, origin(index, s.nameSpan.line, f)});
            return;
        }
        if (name == "transform_mat") {
            transform(s, index, f);
            return;
        }
        if (name == "transformend") {
            if (f.stack.empty()) {
                problem(s.nameSpan.line, "TransformEnd without Transform_Mat");
                return;
            }
            // Restores the saved transform and cuts movers back to their old length, which is
            // right whether the block recorded itself or was refused for its matrix.
            f.xform = f.stack.back();
            f.stack.pop_back();
            f.movers.resize(f.moverStack.back());
            f.moverStack.pop_back();
            return;
        }
        if (IsCall(s)) {
            call(s, index, f);
            return;
        }
        if (name == "sensebord" || name == "senseborder") {
            outline(s, index, f, Outline::Kind::SenseBorder, 1);
            return;
        }
        if (name == "elevation") {
            outline(s, index, f, Outline::Kind::Elevation, 1);
            return;
        }
        if (name == "calllibobj") {
            if (s.params.size() < 5) {
                problem(s.nameSpan.line, "CallLibObj needs a flag and four ID words");
                return;
            }
            std::string id;
            // The flag at 0 is passed over; the four ID words become the mark's text, and the mark
            // stands at the origin of the current frame.
            for (std::size_t k = 1; k < 5; ++k)
                id += (k > 1 ? " " : "") + s.params[k].text;
            scene_.marks.push_back({toWorld(f, 0, 0, 0), id, origin(index, s.nameSpan.line, f)});
            return;
        }
        if (name == "loadbitmap" && !s.params.empty()) {
            // The name is the last parameter here but the first in Bitmap. It holds for textured
            // faces and triangles until it is replaced, also after a return from a subroutine.
            bitmap_ = s.params.back().text;
            return;
        }
        if (name == "bitmap" && !s.params.empty()) {
            bitmap_ = s.params.front().text;
            return;
        }
        if (name == "uvar") {
            if (s.params.size() < 2 || s.params[0].text.empty() || s.params[0].text[0] != '$') {
                problem(s.nameSpan.line, "Uvar needs a $name and a value");
                return;
            }
            // Stored in lower case with its $, and seen through context_ by whatever is evaluated
            // afterwards.
            if (auto v = value(s.params[1]))
                context_.variables[LowerCopy(s.params[0].text)] = *v;
            return;
        }
        if (name == "refpoint") {
            refPoint(s);
            return;
        }
        // With no command list in the options the check is off.
        if (options_.commands && !options_.commands->contains(s.name))
            problem(s.nameSpan.line, "unknown command " + s.name);
    }

    void vertexDrawing(const Statement& s, int index, const Frame& f, bool triangles)
    {
        if (s.params.empty())
            return;
        auto start = value(s.params[0]);
        if (!start)
            return;
        const std::size_t per = triangles ? 3 : 2;
        // Groups do not share corners: a line list 0 1 2 3 gives the segments 0-1 and 2-3. An
        // incomplete last group is ignored.
        for (std::size_t i = 1; i + per <= s.params.size(); i += per) {
            std::vector<const Entry*> corner;
            for (std::size_t k = 0; k < per; ++k) {
                auto v = value(s.params[i + k]);
                if (!v)
                    break;
                // Corner numbers count from the start value: with start 4, corner 2 is vertex 6.
                // The collected pointers hold because vertices_ does not change in this loop.
                const Entry* entry = vertices_.find(Index(*start + *v));
                if (!entry) {
                    problem(s.params[i + k].span.line, "vertex " + s.params[i + k].text + " is not in the vertex list");
                    break;
                }
                corner.push_back(entry);
            }
            // One bad corner drops its triangle or line, and the loop goes on with the next group.
            if (corner.size() != per)
                continue;
            if (!triangles) {
                scene_.segments.push_back({corner[0]->pos, corner[1]->pos, origin(index, s.params[i].span.line, f)});
                continue;
            }
            Face face;
            Vec3 sum;
            for (const Entry* e : corner) {
                face.points.push_back(e->pos);
                face.texels.push_back(e->texel);
                sum = {sum.e + e->normal.e, sum.n + e->normal.n, sum.u + e->normal.u};
            }
            // The corner normals together choose the visible side. If they are zero or cancel out,
            // the winding decides, with clockwise as the visible side.
            face.visible = Normalised(sum);
            if (face.visible.e == 0 && face.visible.n == 0 && face.visible.u == 0) {
                const Vec3 ccw = Newell(face.points);
                face.visible = {-ccw.e, -ccw.n, -ccw.u};
            }
            face.bitmap = bitmap_;
            face.origin = origin(index, s.params[i].span.line, f);
            scene_.faces.push_back(std::move(face));
        }
    }

    void transform(const Statement& s, int index, Frame& f)
    {
        // Saved before the checks, so even a faulty Transform_Mat has a level for its TransformEnd
        // to pop. After an early return the enclosing transform simply stays in force.
        f.stack.push_back(f.xform);
        f.moverStack.push_back(static_cast<int>(f.movers.size()));
        if (s.params.size() < 12) {
            problem(s.nameSpan.line, "Transform_Mat needs an offset and nine matrix values");
            return;
        }
        Xform local;
        for (int k = 0; k < 12; ++k) {
            auto v = value(s.params[static_cast<std::size_t>(k)]);
            if (!v)
                return;
            // Three offset values come first, then the matrix row by row: k = 7 goes to m[1][1].
            if (k < 3)
                local.t[k] = *v;
            else
                local.m[(k - 3) / 3][(k - 3) % 3] = *v;
        }
        if (std::fabs(local.determinant()) < 1e-12) {
            problem(s.nameSpan.line, "a matrix with determinant 0");
            return;
        }
        f.xform = local.then(f.xform);
        f.movers.push_back(index);
    }

    void outline(const Statement& s, int index, const Frame& f, Outline::Kind kind, std::size_t skip)
    {
        Outline o;
        o.kind = kind;
        o.origin = origin(index, s.nameSpan.line, f);
        std::vector<double> values;
        std::size_t i = 0;
        double up = 0;
        if (kind == Outline::Kind::SenseBorder) {
            // A leading label is stepped over; without one the coordinates begin at the first
            // parameter. The height stays 0 for this kind.
            i = (!s.params.empty() && !s.params[0].text.empty() && s.params[0].text[0] == ':') ? skip : 0;
        } else if (!s.params.empty()) {
            auto e = Evaluate(s.params[0].text, context_);
            // An unreadable height is reported and taken as 0, so the outline is still drawn.
            up = e ? *e : 0;
            if (!e)
                problem(s.params[0].span.line, e.problem);
            i = 1;
        }
        for (; i < s.params.size(); ++i) {
            if (EqualNoCase(s.params[i].text, "d"))
                continue;
            auto v = value(s.params[i]);
            // Leaving out a single value would shift the pairs after it, so the whole outline is
            // given up.
            if (!v)
                return;
            values.push_back(*v);
        }
        // The values are pairs of east and north at one height; an odd last value is ignored.
        for (std::size_t k = 0; k + 1 < values.size(); k += 2)
            o.points.push_back(toWorld(f, values[k], up, values[k + 1]));
        if (o.points.size() < 3) {
            problem(s.nameSpan.line, s.name + " has fewer than three corners");
            return;
        }
        scene_.outlines.push_back(std::move(o));
    }

    // RefPoint( type :label scale lat lon … ): the scale that Points( g … ) needs.
    void refPoint(const Statement& s)
    {
        // Cleared first, so a RefPoint that cannot be used leaves no older reference for a later
        // Points( g … ) to pick up.
        refScale_.reset();
        if (s.params.size() < 5 || EqualNoCase(s.params[0].text, "ns"))
            return;
        auto scale = Evaluate(s.params[2].text, context_);
        auto lat = Degrees(s.params[3].text);
        auto lon = Degrees(s.params[4].text);
        // geographic() divides by the scale, so zero and negative values are refused.
        if (scale && *scale > 0 && lat && lon) {
            refScale_ = *scale;
            refLat_ = *lat;
            refLon_ = *lon;
        }
    }

    // Latitudes and longitudes: "N53:30:30.0", "E9:58.5", "-12.5", "53.5".
    static std::optional<double> Degrees(std::string_view t)
    {
        // Kept apart and applied to the finished sum, so that minutes and seconds count in the
        // same direction as the degrees: S12:30 is -12.5, not -11.5.
        double sign = 1;
        if (!t.empty() && (t[0] == 'S' || t[0] == 's' || t[0] == 'W' || t[0] == 'w' || t[0] == '-')) {
            sign = -1;
            t.remove_prefix(1);
        } else if (!t.empty() && (t[0] == 'N' || t[0] == 'n' || t[0] == 'E' || t[0] == 'e' || t[0] == '+')) {
            t.remove_prefix(1);
        }
        double total = 0;
        double unit = 1;
        for (int part = 0; part < 3 && !t.empty(); ++part) {
            const std::size_t colon = t.find(':');
            auto v = ParseNumber(t.substr(0, colon));
            if (!v)
                return std::nullopt;
            // Each part weighs a sixtieth of the one before it: 53:30:30 is 53 + 0.5 + 0.00833 =
            // 53.50833.
            total += *v * unit;
            unit /= 60;
            if (colon == std::string_view::npos)
                break;
            t.remove_prefix(colon + 1);
        }
        return sign * total;
    }

    void geographic(const Statement& s, int index, const Frame& f)
    {
        if (!refScale_) {
            problem(s.nameSpan.line, "Points( g … ) needs a RefPoint with a scale above it");
            return;
        }
        if (s.params.size() < 2)
            return;
        auto first = value(s.params[1]);
        if (!first)
            return;
        constexpr double kMetresPerDegree = 111319.49;
        constexpr double kDegree = std::numbers::pi / 180.0;
        if (!Index(*first)) {
            problem(s.params[1].span.line, "'" + s.params[1].text + "' is no point number");
            return;
        }
        int number = *Index(*first);
        // As in readTable, a bad triple still uses up its number.
        for (std::size_t i = 2; i + 3 <= s.params.size(); i += 3, ++number) {
            auto lat = Degrees(s.params[i].text);
            auto lon = Degrees(s.params[i + 1].text);
            auto alt = value(s.params[i + 2]);
            if (!lat || !lon || !alt) {
                if (!lat || !lon)
                    problem(s.params[i].span.line,
                            "'" + s.params[i].text + " " + s.params[i + 1].text + "' is no latitude and longitude");
                continue;
            }
            // The cosine narrows a degree of longitude, and the scale turns metres into scene
            // units. At reference latitude 60 and scale 2, 0.01 degrees of longitude is 1113.19 ×
            // 0.5 / 2 = 278.30 units.
            const double east = (*lon - refLon_) * kMetresPerDegree * std::cos(refLat_ * kDegree) / *refScale_;
            const double north = (*lat - refLat_) * kMetresPerDegree / *refScale_;
            Entry e;
            e.pos = toWorld(f, east, *alt / *refScale_, north);
            e.line = s.params[i].span.line;
            points_.set(number, e);
            scene_.points.push_back({e.pos, number, origin(index, e.line, f)});
        }
    }

    Scene& scene_;
    const ReadOptions& options_;
    ValueContext context_;
    std::multimap<std::string, int> labels_;
    std::set<int> callTargets_;
    Table points_;
    Table vertices_;
    std::vector<MifLevel> mif_;
    std::string bitmap_;
    std::optional<std::vector<Vec3>> surface_;
    std::size_t surfaceLine_ = 0;
    int surfaceStatement_ = -1;
    std::optional<Vec3> pen_;
    std::optional<double> refScale_;
    double refLat_ = 0;
    double refLon_ = 0;
};

} // namespace

std::string ProblemText(const Problem& problem)
{
    // Lines are stored counted from 0 and shown counted from 1.
    return "Line " + std::to_string(problem.line + 1) + ": " + problem.text;
}

std::string StatementText(const Statement& s)
{
    if (s.kind == scasm::StatementKind::LabelDefinition)
        return ":" + s.name;
    // Put together from the tokens, so the source's spacing and line breaks are lost. An empty
    // list gives "Name( )".
    std::string text = s.name;
    if (s.hasList) {
        text += "(";
        for (const Token& t : s.params)
            text += " " + t.text;
        text += " )";
    }
    return text;
}

Scene BuildScene(std::vector<Statement> statements, const ReadOptions& options)
{
    Scene scene;
    // Must come before the Builder is made, whose constructor already reads the labels from the
    // scene.
    scene.statements = std::move(statements);
    Builder builder(scene, options);
    builder.run();
    // Subroutines are read where they are called, so problems arise out of line order. The stable
    // sort keeps those of one line in the order they were found.
    std::stable_sort(scene.problems.begin(), scene.problems.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return scene;
}

Scene ReadScene(std::string_view text, std::size_t firstLine, bool complete, const ReadOptions& options)
{
    scasm::StatementReader reader(text, firstLine);
    std::vector<Statement> region;
    std::size_t regionFirst = firstLine;
    std::size_t regionLast = firstLine;
    bool inBlock = false;
    bool ended = false;
    while (auto next = reader.next()) {
        Statement& s = *next;
        if (!inBlock && IsOpener(s)) {
            // An opener beyond the caret means that the caret lies outside a block; the statements
            // gathered so far are its region.
            if (s.nameSpan.line > options.caretLine) {
                regionLast = s.nameSpan.line > 0 ? s.nameSpan.line - 1 : 0;
                ended = true;
                break;
            }
            region.clear();
            regionFirst = s.nameSpan.line;
            inBlock = true;
            region.push_back(std::move(s));
            continue;
        }
        if (inBlock && IsCloser(s)) {
            // Taken before the statement is moved into the region.
            const std::size_t end = s.lastLine;
            region.push_back(std::move(s));
            if (end >= options.caretLine) {
                regionLast = end;
                ended = true;
                break;
            }
            // The block ended above the caret, so it is dropped and a new region begins on the
            // next line.
            region.clear();
            regionFirst = end + 1;
            inBlock = false;
            continue;
        }
        regionLast = s.lastLine;
        region.push_back(std::move(s));
    }
    // The text ran out first, so the region reaches to where the reader stopped, even past the
    // last statement.
    if (!ended)
        regionLast = std::max(regionLast, reader.line());
    Scene scene = BuildScene(std::move(region), options);
    scene.firstLine = regionFirst;
    // An opener on the first line of the text can leave regionLast one line before regionFirst;
    // the range must not run backwards.
    scene.lastLine = std::max(regionFirst, regionLast);
    scene.truncated = !ended && !complete;
    // Added after BuildScene has sorted, so it stands last in the list.
    if (scene.truncated)
        scene.problems.push_back({scene.lastLine, "the block is too long: only its first lines are drawn"});
    return scene;
}

int StatementAtLine(const Scene& scene, std::size_t line)
{
    int found = -1;
    for (std::size_t i = 0; i < scene.statements.size(); ++i) {
        const Statement& s = scene.statements[i];
        // Relies on the statements being in source order: none after this one can cover the line.
        // Among several that do, the last wins; -1 means none does.
        if (s.nameSpan.line > line)
            break;
        if (s.nameSpan.line <= line && line <= s.lastLine)
            found = static_cast<int>(i);
    }
    return found;
}

} // namespace brelmont::geometry
