// UAX #9 without isolates: explicit levels (X1-X10), weak types (W1-W7), neutrals (N1-N2), implicit
// levels (I1-I2), whitespace reset (L1), mirroring (L4) and reordering (L2).
#include "text/bidi.h"

#include <algorithm>

#include "text/arabic_shaping.h"
#include "text/unicode_tables.h"

namespace etiqora {
namespace {

using BC = BidiClass;

constexpr int MaxDepth = 61;

bool isRemovedByX9(BC t) {
    return t == BC::LRE || t == BC::RLE || t == BC::LRO || t == BC::RLO || t == BC::PDF || t == BC::BN;
}

bool isNeutral(BC t) {
    return t == BC::B || t == BC::S || t == BC::WS || t == BC::ON;
}

BC directionOfLevel(int level) {
    return (level & 1) ? BC::R : BC::L;
}

// X1-X8: the embedding level of every character and its type after overrides.
void explicitLevels(const std::vector<BC>& classes, int paragraphLevel, std::vector<int>& levels,
                    std::vector<BC>& types) {
    struct Entry {
        int level;
        int override; // 0 neutral, 1 left-to-right, 2 right-to-left
    };
    Entry stack[MaxDepth + 2];
    int depth = 0;
    stack[0] = {paragraphLevel, 0};
    int overflow = 0;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const BC t = classes[i];
        const Entry& top = stack[depth];
        levels[i] = top.level;
        switch (t) {
        case BC::RLE:
        case BC::LRE:
        case BC::RLO:
        case BC::LRO: {
            const bool rtl = t == BC::RLE || t == BC::RLO;
            const int next = rtl ? (top.level + 1) | 1 : (top.level + 2) & ~1;
            if (next <= MaxDepth && overflow == 0) {
                const int override = t == BC::LRO ? 1 : t == BC::RLO ? 2 : 0;
                stack[++depth] = {next, override};
            } else {
                ++overflow;
            }
            break;
        }
        case BC::PDF:
            if (overflow > 0) {
                --overflow;
            } else if (depth > 0) {
                --depth;
            }
            break;
        case BC::B:
            levels[i] = paragraphLevel;
            break;
        case BC::BN:
            break;
        default:
            if (top.override == 1) {
                types[i] = BC::L;
            } else if (top.override == 2) {
                types[i] = BC::R;
            }
            break;
        }
    }
}

// W1-W7, N1-N2 and I1-I2 on one level run (indices into the text, X9-removed characters left out).
void resolveRun(const std::vector<std::size_t>& run, int level, BC sos, BC eos, std::vector<BC>& types,
                std::vector<int>& levels) {
    const std::size_t n = run.size();
    auto type = [&](std::size_t k) -> BC& { return types[run[k]]; };

    // W1: a mark takes the type before it.
    BC previous = sos;
    for (std::size_t k = 0; k < n; ++k) {
        if (type(k) == BC::NSM) {
            type(k) = previous;
        }
        previous = type(k);
    }
    // W2, W3: European numbers after Arabic letters are Arabic numbers; AL becomes R.
    BC lastStrong = sos;
    for (std::size_t k = 0; k < n; ++k) {
        const BC t = type(k);
        if (t == BC::L || t == BC::R || t == BC::AL) {
            lastStrong = t;
        } else if (t == BC::EN && lastStrong == BC::AL) {
            type(k) = BC::AN;
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (type(k) == BC::AL) {
            type(k) = BC::R;
        }
    }
    // W4: one separator between two numbers of the same kind.
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const BC t = type(k);
        const BC before = type(k - 1);
        const BC after = type(k + 1);
        if (t == BC::ES && before == BC::EN && after == BC::EN) {
            type(k) = BC::EN;
        } else if (t == BC::CS && before == after && (before == BC::EN || before == BC::AN)) {
            type(k) = before;
        }
    }
    // W5: terminators next to European numbers.
    for (std::size_t k = 0; k < n; ++k) {
        if (type(k) != BC::ET) {
            continue;
        }
        std::size_t end = k;
        while (end < n && type(end) == BC::ET) {
            ++end;
        }
        const bool touchesNumber = (k > 0 && type(k - 1) == BC::EN) || (end < n && type(end) == BC::EN);
        if (touchesNumber) {
            for (std::size_t m = k; m < end; ++m) {
                type(m) = BC::EN;
            }
        }
        k = end - 1;
    }
    // W6: remaining separators and terminators are neutral.
    for (std::size_t k = 0; k < n; ++k) {
        const BC t = type(k);
        if (t == BC::ES || t == BC::ET || t == BC::CS) {
            type(k) = BC::ON;
        }
    }
    // W7: European numbers in left-to-right context are L.
    lastStrong = sos;
    for (std::size_t k = 0; k < n; ++k) {
        const BC t = type(k);
        if (t == BC::L || t == BC::R) {
            lastStrong = t;
        } else if (t == BC::EN && lastStrong == BC::L) {
            type(k) = BC::L;
        }
    }
    // N1, N2: neutrals between text of one direction take it; others the embedding direction.
    auto strongOf = [](BC t) { return t == BC::L ? BC::L : BC::R; }; // EN and AN count as R
    for (std::size_t k = 0; k < n; ++k) {
        if (!isNeutral(type(k))) {
            continue;
        }
        std::size_t end = k;
        while (end < n && isNeutral(type(end))) {
            ++end;
        }
        const BC before = k == 0 ? sos : strongOf(type(k - 1));
        const BC after = end == n ? eos : strongOf(type(end));
        const BC resolved = before == after ? before : directionOfLevel(level);
        for (std::size_t m = k; m < end; ++m) {
            type(m) = resolved;
        }
        k = end - 1;
    }
    // I1, I2.
    for (std::size_t k = 0; k < n; ++k) {
        const BC t = type(k);
        int& lv = levels[run[k]];
        if ((lv & 1) == 0) {
            lv += t == BC::R ? 1 : (t == BC::AN || t == BC::EN) ? 2 : 0;
        } else if (t == BC::L || t == BC::EN || t == BC::AN) {
            lv += 1;
        }
    }
}

} // namespace

BidiClass bidiClassOf(char16_t c) {
    // The last range whose first unit is not above c.
    int lo = 0;
    int hi = detail::BidiRangeCount - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (detail::BidiRanges[mid].first <= c) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return detail::BidiRanges[lo].cls;
}

char16_t bidiMirror(char16_t c) {
    return detail::lookupPair(detail::MirrorPairs, detail::MirrorPairCount, c, c);
}

int bidiParagraphLevel(const std::vector<BidiClass>& classes) {
    for (const BC t : classes) {
        if (t == BC::L) {
            return 0;
        }
        if (t == BC::R || t == BC::AL) {
            return 1;
        }
    }
    return 0;
}

std::vector<int> bidiLevels(const std::vector<BidiClass>& classes, int paragraphLevel) {
    const std::size_t n = classes.size();
    if (paragraphLevel < 0 || paragraphLevel > 1) {
        paragraphLevel = bidiParagraphLevel(classes);
    }
    std::vector<int> levels(n, paragraphLevel);
    std::vector<BC> types = classes;
    explicitLevels(classes, paragraphLevel, levels, types);

    // X9, X10: level runs over the characters that remain.
    std::vector<std::size_t> kept;
    kept.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!isRemovedByX9(classes[i])) {
            kept.push_back(i);
        }
    }
    const std::vector<int> embedding = levels; // sos and eos come from the levels before I1 and I2
    std::vector<std::size_t> run;
    for (std::size_t k = 0; k < kept.size();) {
        const int level = embedding[kept[k]];
        run.clear();
        std::size_t end = k;
        while (end < kept.size() && embedding[kept[end]] == level) {
            run.push_back(kept[end++]);
        }
        const int before = k == 0 ? paragraphLevel : embedding[kept[k - 1]];
        const int after = end == kept.size() ? paragraphLevel : embedding[kept[end]];
        resolveRun(run, level, directionOfLevel(std::max(before, level)),
                   directionOfLevel(std::max(after, level)), types, levels);
        k = end;
    }

    // L1: separators, and whitespace before them or at the end of the line, go back to the paragraph
    // level. Characters removed by X9 are skipped over and get -1.
    bool trailing = true;
    for (std::size_t i = n; i-- > 0;) {
        const BC t = classes[i];
        if (isRemovedByX9(t)) {
            levels[i] = -1;
            continue;
        }
        if (t == BC::B || t == BC::S) {
            levels[i] = paragraphLevel;
            trailing = true;
        } else if (t == BC::WS && trailing) {
            levels[i] = paragraphLevel;
        } else {
            trailing = false;
        }
    }
    return levels;
}

std::vector<int> bidiVisualOrder(const std::vector<int>& levels) {
    std::vector<int> order;
    std::vector<int> lv;
    order.reserve(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] >= 0) {
            order.push_back(static_cast<int>(i));
            lv.push_back(levels[i]);
        }
    }
    if (lv.empty()) {
        return order;
    }
    const int highest = *std::max_element(lv.begin(), lv.end());
    int lowestOdd = MaxDepth + 2;
    for (const int l : lv) {
        if (l & 1) {
            lowestOdd = std::min(lowestOdd, l);
        }
    }
    // L2: from the highest level down to the lowest odd level, reverse every run at or above it.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t k = 0; k < lv.size();) {
            if (lv[k] < level) {
                ++k;
                continue;
            }
            std::size_t end = k;
            while (end < lv.size() && lv[end] >= level) {
                ++end;
            }
            std::reverse(order.begin() + static_cast<long>(k), order.begin() + static_cast<long>(end));
            std::reverse(lv.begin() + static_cast<long>(k), lv.begin() + static_cast<long>(end));
            k = end;
        }
    }
    return order;
}

std::u16string bidiReorder(std::u16string_view logical) {
    std::u16string text;
    std::vector<BC> classes;
    text.reserve(logical.size());
    classes.reserve(logical.size());
    for (const char16_t c : logical) {
        const BC t = bidiClassOf(c);
        if (t != BC::NSM) { // the screen font draws no marks
            text.push_back(c);
            classes.push_back(t);
        }
    }
    const std::vector<int> levels = bidiLevels(classes);
    std::u16string visual;
    visual.reserve(text.size());
    for (const int i : bidiVisualOrder(levels)) {
        const std::size_t k = static_cast<std::size_t>(i);
        visual.push_back((levels[k] & 1) ? bidiMirror(text[k]) : text[k]);
    }
    return visual;
}

std::u16string prepareForDrawing(std::u16string_view logical) {
    return applyArabicLigatures(bidiReorder(logical));
}

} // namespace etiqora
