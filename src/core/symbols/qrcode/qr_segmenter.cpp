// The Model 1/2 segmenter: runs of one character class merged by short-run and enclosed-run rules.
#include "symbols/qrcode/qr_segmenter.h"

#include <array>

#include "symbols/qrcode/qr_tables.h"
#include "symbols/qrcode/qr_version.h"

namespace etiqora::qr {

CharClass classAt(std::string_view data, std::size_t i) {
    auto c = static_cast<unsigned char>(data[i]);
    if (i + 1 < data.size() && isKanjiPair(c, static_cast<unsigned char>(data[i + 1])))
        return {QrMode::Kanji, 2};
    if (c >= '0' && c <= '9') return {QrMode::Numeric, 1};
    if (AlphanumericValue[c] >= 0) return {QrMode::Alphanumeric, 1};
    return {QrMode::Byte, 1};
}

namespace {

constexpr int N = 0, A = 1, B = 2, K = 3;

// A run is short against a neighbour when its length in bytes is below this; 0 where it never is.
constexpr int ShortThreshold[4][4] = {{0, 7, 3, 3}, {1, 0, 6, 6}, {1, 1, 0, 1}, {8, 8, 8, 0}};

// Enclosed-run thresholds [inner][outer][version group]; zero where no merge happens.
constexpr int enclosedThreshold(int inner, int outer, int group) {
    constexpr int numInAlnum[3] = {13, 15, 17}, numInByte[3] = {6, 8, 9}, alnumInByte[3] = {10, 14, 15},
                  kanjiInByte[3] = {8, 12, 12};
    if (inner == N && outer == A) return numInAlnum[group];
    if (inner == N && outer == B) return numInByte[group];
    if (inner == A && outer == B) return alnumInByte[group];
    if (inner == K && outer == B) return kanjiInByte[group];
    return 0;
}

// Whether the characters of class `a` can be written in the mode of class `b` (a != b).
constexpr bool fitsInto(int a, int b) {
    return (a == N && (b == A || b == B)) || (a == A && b == B) || (a == K && b == B);
}

// The class of a run of class `target` that takes in characters of class `other`. Where the other
// characters cannot be written in the target's mode the joined run becomes a byte run, so that no
// segment ever holds characters its mode cannot express.
constexpr int widen(int target, int other) {
    if (target == other || fitsInto(other, target)) return target;
    if (fitsInto(target, other)) return other;
    return B;
}

struct Run {
    int cls = N;
    int start = 0;
    int len = 0;
};

class Segmenter {
public:
    Segmenter(std::string_view data, const QrOptions& options, int group, std::vector<QrSegment>& out)
        : data_(data), options_(options), group_(group), out_(out) {}

    QrError run() {
        out_.clear();
        std::size_t i = 0;
        while (i < data_.size()) {
            if (out_.size() >= MaxSegments) return QrError::TooManySegments;
            CharClass c = classAt(data_, i);
            int cls = static_cast<int>(c.mode);
            if (open_.len == 0) {
                open_ = {cls, static_cast<int>(i), c.length};
            } else if (cls == open_.cls) {
                open_.len += c.length;
            } else {
                Run closed = open_;
                Run x{cls, static_cast<int>(i), c.length};
                if (held_ == 0)
                    closeNoHeld(closed, x);
                else if (held_ == 1)
                    closeOneHeld(heldRuns_[0], closed, x);
                else
                    closeTwoHeld(heldRuns_[0], heldRuns_[1], closed, x);
            }
            i += static_cast<std::size_t>(c.length);
        }
        finish();
        return QrError::None;
    }

private:
    int bits(int cls, int len) const {
        return 4 + CountBits[group_][cls] + modeDataBits(static_cast<QrMode>(cls), len);
    }
    int bits(const Run& r) const { return bits(r.cls, r.len); }
    int byteHeader() const { return 4 + CountBits[group_][B]; }
    static bool isShort(const Run& run, const Run& neighbour) {
        return run.cls != neighbour.cls && run.len < ShortThreshold[run.cls][neighbour.cls];
    }
    static bool fits(const Run& a, const Run& b) { return fitsInto(a.cls, b.cls); }
    static Run join(const Run& first, const Run& second, int cls) {
        return {cls, first.start, first.len + second.len};
    }
    static Run join(const Run& first, const Run& second) {
        return join(first, second, widen(first.cls, second.cls));
    }

    void output(const Run& r) {
        out_.push_back({static_cast<QrMode>(r.cls), r.start, r.len});
        for (int g = 0; g < 3; ++g) {
            int b = segmentBits(out_.back(), QrModel::Model2, g == 0 ? 1 : g == 1 ? 10 : 27);
            outBits_[g] = outBits_[g] >= Unfit || b >= Unfit ? Unfit : outBits_[g] + b;
        }
    }
    void hold(const Run& r) { heldRuns_[held_++] = r; }

    // The version group that decides the enclosed-run threshold while P is held before C.
    int groupForHeld(const Run& p, const Run& c) const {
        if (options_.version != 0) return versionGroup(options_.version);
        QrSegment ps{static_cast<QrMode>(p.cls), p.start, p.len},
            cs{static_cast<QrMode>(c.cls), c.start, c.len};
        for (int v = 1; v <= maxAutoVersion(options_.model); ++v) {
            int g = versionGroup(v);
            int pb = segmentBits(ps, options_.model, v), cb = segmentBits(cs, options_.model, v);
            if (outBits_[g] >= Unfit || pb >= Unfit || cb >= Unfit) continue;
            if (outBits_[g] + pb + cb <= dataCapacityBits(options_.model, v, options_.ecLevel)) return g;
        }
        return 0;
    }

    // Case 0: nothing held; C was just closed and X opened.
    void closeNoHeld(const Run& c, const Run& x) {
        held_ = 0;
        if (isShort(c, x)) {
            if (fits(c, x)) {
                open_ = join(c, x, x.cls);
            } else {
                hold(c);
                open_ = x;
            }
        } else if (ShortThreshold[c.cls][x.cls] == 1 && !fits(c, x)) {
            hold(c);
            open_ = x;
        } else {
            output(c);
            open_ = x;
        }
    }

    // Case 1: P held, C follows it, X opened.
    void closeOneHeld(Run p, Run c, const Run& x) {
        if (isShort(p, c)) {
            int byteBoth = bits(B, p.len + c.len), apart = bits(p) + bits(c);
            if (!fits(c, x) && !fits(x, c)) {
                if (byteBoth < apart) {
                    closeNoHeld(join(p, c, B), x);
                } else {
                    held_ = 0;
                    output(p);
                    output(c);
                    open_ = x;
                }
            } else if (x.cls == B) {
                held_ = 0;
                if (byteBoth < apart + byteHeader()) {
                    open_ = {B, p.start, p.len + c.len + x.len};
                } else {
                    output(p);
                    closeNoHeld(c, x);
                }
            } else if (fits(x, c)) {
                heldRuns_[0] = p;
                held_ = 1;
                hold(c);
                open_ = x;
            } else {
                heldRuns_[0] = p;
                held_ = 1;
                open_ = join(c, x, x.cls);
            }
        } else if (p.cls == x.cls) {
            held_ = 0;
            if (c.len < enclosedThreshold(c.cls, p.cls, groupForHeld(p, c))) {
                open_ = {p.cls, p.start, p.len + c.len + x.len};
            } else {
                output(p);
                closeNoHeld(c, x);
            }
        } else if (isShort(c, p)) {
            if (p.cls == B && (fits(c, x) || fits(x, c))) {
                heldRuns_[0] = p;
                held_ = 1;
                if (fits(c, x)) {
                    open_ = join(c, x, x.cls);
                } else {
                    hold(c);
                    open_ = x;
                }
            } else {
                closeNoHeld(join(p, c), x);
            }
        } else {
            held_ = 0;
            output(p);
            closeNoHeld(c, x);
        }
    }

    // H0 and H1 as one byte segment when H0 is byte or when that is shorter, else as two segments.
    void outputPair(const Run& h0, const Run& h1) {
        if (h0.cls == B || bits(B, h0.len + h1.len) < bits(h0) + bits(h1)) {
            output(join(h0, h1, B));
        } else {
            output(h0);
            output(h1);
        }
    }

    // Case 2: H0 and H1 held, C follows H1, X opened.
    void closeTwoHeld(Run h0, Run h1, const Run& c, const Run& x) {
        if (isShort(c, h1)) {
            if (h1.cls == x.cls) {
                heldRuns_[0] = h0;
                held_ = 1;
                open_ = {widen(h1.cls, c.cls), h1.start, h1.len + c.len + x.len};
            } else {
                heldRuns_[0] = h0;
                held_ = 1;
                closeOneHeld(h0, join(h1, c), x);
            }
        } else {
            held_ = 0;
            outputPair(h0, h1);
            output(c);
            open_ = x;
        }
    }

    void finish() {
        const Run o = open_;
        if (o.len == 0) return;
        if (held_ == 0) {
            output(o);
        } else if (held_ == 1) {
            const Run p = heldRuns_[0];
            if (isShort(p, o)) {
                if (fits(p, o)) {
                    output(join(p, o, o.cls));
                } else if (bits(B, p.len + o.len) < bits(p) + bits(o)) {
                    output(join(p, o, B));
                } else {
                    output(p);
                    output(o);
                }
            } else if (fits(p, o) || !isShort(o, p)) {
                output(p);
                output(o);
            } else {
                output(join(p, o));
            }
        } else {
            const Run h0 = heldRuns_[0];
            Run h1 = heldRuns_[1];
            bool joined = isShort(o, h1);
            if (joined) h1 = join(h1, o);
            if (h0.cls == B) {
                if (!joined) {
                    output(join(h0, h1, B));
                    output(o);
                } else if (isShort(h1, h0)) {
                    output(join(h0, h1, B));
                } else {
                    output(h0);
                    output(h1);
                }
            } else {
                outputPair(h0, h1);
                if (!joined) output(o);
            }
        }
        held_ = 0;
    }

    std::string_view data_;
    const QrOptions& options_;
    int group_;
    std::vector<QrSegment>& out_;
    std::array<int, 3> outBits_{}; // header and data bits of the output so far, by version group
    Run open_;
    std::array<Run, 2> heldRuns_{};
    int held_ = 0;
};

} // namespace

QrError segmentPass(std::string_view data, const QrOptions& options, int group,
                    std::vector<QrSegment>& segments) {
    return Segmenter(data, options, group, segments).run();
}

QrError segmentAndChooseVersion(std::string_view data, const QrOptions& options,
                                std::vector<QrSegment>& segments, int& version) {
    int group = 0;
    for (;;) {
        if (QrError e = segmentPass(data, options, group, segments); e != QrError::None) return e;
        if (QrError e = chooseVersion(segments, options, version); e != QrError::None) return e;
        int chosen = versionGroup(version);
        if (chosen <= group) return QrError::None;
        group = chosen;
    }
}

} // namespace etiqora::qr
