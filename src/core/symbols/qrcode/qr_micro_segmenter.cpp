// The Micro QR segmenter: one pass with an undecided segment for characters of the alphanumeric set.
#include "symbols/qrcode/qr_segmenter.h"

namespace etiqora::qr {

namespace {

enum class Current { Numeric, Alphanumeric, Byte, Kanji, Undecided };

class MicroSegmenter {
public:
    MicroSegmenter(std::string_view data, std::vector<QrSegment>& out) : data_(data), out_(out) {}

    QrError run() {
        out_.clear();
        std::size_t i = 0;
        while (i < data_.size()) {
            CharClass c = classAt(data_, i);
            int pos = static_cast<int>(i);
            switch (c.mode) {
            case QrMode::Numeric:
                digit(pos);
                break;
            case QrMode::Alphanumeric:
                alphanumeric(pos);
                break;
            case QrMode::Byte:
                byteChar(pos);
                break;
            case QrMode::Kanji:
                kanji(pos);
                break;
            }
            if (out_.size() >= MaxSegments) return QrError::TooManySegments;
            i += static_cast<std::size_t>(c.length);
        }
        finish();
        return out_.size() >= MaxSegments ? QrError::TooManySegments : QrError::None;
    }

private:
    void emit(QrMode mode, int start, int len) {
        if (len > 0) out_.push_back({mode, start, len});
    }
    void emitCurrent() {
        switch (cur_) {
        case Current::Numeric:
            emit(QrMode::Numeric, start_, len_);
            break;
        case Current::Alphanumeric:
            emit(QrMode::Alphanumeric, start_, len_);
            break;
        case Current::Byte:
            emit(QrMode::Byte, start_, len_);
            break;
        case Current::Kanji:
            emit(QrMode::Kanji, start_, len_);
            break;
        case Current::Undecided:
            if (len_ > 0) emit(digitsOnly_ ? QrMode::Numeric : QrMode::Alphanumeric, start_, len_);
            break;
        }
    }
    void begin(Current kind, int start, int len) {
        cur_ = kind;
        start_ = start;
        len_ = len;
        pending_ = 0;
        pendingDigits_ = true;
    }
    void beginUndecided(int start, int len, bool digitsOnly, int trailingDigits) {
        begin(Current::Undecided, start, len);
        digitsOnly_ = digitsOnly;
        trailing_ = trailingDigits;
    }

    void digit(int pos) {
        switch (cur_) {
        case Current::Numeric:
            ++len_;
            break;
        case Current::Kanji:
            emitCurrent();
            beginUndecided(pos, 1, true, 1);
            break;
        case Current::Byte:
            if (pending_ >= 1 && pendingDigits_) {
                // Two digits in a row leave the byte segment: they may start a numeric one.
                int n = pending_;
                emit(QrMode::Byte, start_, len_ - n);
                beginUndecided(start_ + len_ - n, n + 1, true, n + 1);
            } else {
                if (pending_ == 0) pendingDigits_ = true;
                ++pending_;
                ++len_;
            }
            break;
        case Current::Alphanumeric: // not reached: alphanumeric segments only come from finished runs
        case Current::Undecided:
            if (len_ == 0) digitsOnly_ = true;
            ++len_;
            if (++trailing_ == 3) {
                if (len_ > 3) emit(QrMode::Alphanumeric, start_, len_ - 3);
                begin(Current::Numeric, start_ + len_ - 3, 3);
            }
            break;
        }
    }

    void alphanumeric(int pos) {
        switch (cur_) {
        case Current::Numeric:
        case Current::Kanji:
        case Current::Alphanumeric:
            emitCurrent();
            beginUndecided(pos, 1, false, 0);
            break;
        case Current::Byte:
            if (pending_ == 5) {
                emit(QrMode::Byte, start_, len_ - 5);
                beginUndecided(start_ + len_ - 5, 6, false, 0);
            } else {
                ++pending_;
                ++len_;
                pendingDigits_ = false;
            }
            break;
        case Current::Undecided:
            ++len_;
            digitsOnly_ = false;
            trailing_ = 0;
            break;
        }
    }

    void byteChar(int pos) {
        switch (cur_) {
        case Current::Numeric:
        case Current::Kanji:
        case Current::Alphanumeric:
            emitCurrent();
            begin(Current::Byte, pos, 1);
            break;
        case Current::Byte:
            ++len_;
            pending_ = 0;
            pendingDigits_ = true;
            break;
        case Current::Undecided:
            if (digitsOnly_ && len_ >= 2) {
                emit(QrMode::Numeric, start_, len_);
                begin(Current::Byte, pos, 1);
            } else if (!digitsOnly_ && len_ > 0 && (len_ > 5 || trailing_ >= 2)) {
                emit(QrMode::Alphanumeric, start_, len_);
                begin(Current::Byte, pos, 1);
            } else {
                begin(Current::Byte, len_ > 0 ? start_ : pos, len_ + 1);
            }
            break;
        }
    }

    void kanji(int pos) {
        switch (cur_) {
        case Current::Kanji:
            len_ += 2;
            return;
        case Current::Numeric:
        case Current::Byte:
        case Current::Alphanumeric:
            emitCurrent();
            break;
        case Current::Undecided:
            if (len_ >= 2)
                emit(QrMode::Alphanumeric, start_, len_);
            else if (len_ == 1)
                emit(QrMode::Byte, start_, 1);
            break;
        }
        begin(Current::Kanji, pos, 2);
    }

    void finish() { emitCurrent(); }

    std::string_view data_;
    std::vector<QrSegment>& out_;
    Current cur_ = Current::Undecided;
    int start_ = 0;
    int len_ = 0;
    bool digitsOnly_ = true; // undecided: no character but digits so far
    int trailing_ = 0;       // undecided: digits at its end
    int pending_ = 0;        // byte: characters of the alphanumeric set since its last other character
    bool pendingDigits_ = true;
};

} // namespace

QrError segmentMicro(std::string_view data, std::vector<QrSegment>& segments) {
    return MicroSegmenter(data, segments).run();
}

} // namespace etiqora::qr
