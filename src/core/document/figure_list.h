// The ordered list of figures: drawing, file, command and object-list order (the tail is on top).
#pragma once

#include <list>

#include "document/figure.h"

namespace etiqora {

class FigureList {
public:
    using iterator = std::list<Figure>::iterator;
    using const_iterator = std::list<Figure>::const_iterator;

    // Links a figure at the tail with flags and copyMark 0; it takes over what the figure owns.
    Figure& AppendFigure(Figure figure);
    // A copy of the source at the head, with its own text and data; a picture copy shares the block
    // (the caller raises shareCount). Flags and copyMark are 0.
    Figure& InsertCopyAtHead(const Figure& source);
    // Unlinks the figure and releases what it owns; a picture lowers its block's shareCount.
    void RemoveFigure(const Figure* figure);
    void ClearFigures();
    int CountFigures() const { return static_cast<int>(figures_.size()); }

    // Reorders within the list (Move to Top / Move to Bottom).
    void moveToTail(const Figure* figure);
    void moveToHead(const Figure* figure);

    bool empty() const { return figures_.empty(); }
    Figure* head() { return figures_.empty() ? nullptr : &figures_.front(); }
    Figure* tail() { return figures_.empty() ? nullptr : &figures_.back(); }
    const Figure* head() const { return figures_.empty() ? nullptr : &figures_.front(); }
    const Figure* tail() const { return figures_.empty() ? nullptr : &figures_.back(); }

    iterator begin() { return figures_.begin(); }
    iterator end() { return figures_.end(); }
    const_iterator begin() const { return figures_.begin(); }
    const_iterator end() const { return figures_.end(); }

    iterator find(const Figure* figure);

private:
    static void release(Figure& figure);

    std::list<Figure> figures_;
};

} // namespace etiqora
