// The figure list: append, insert at the head, remove with release of owned and shared data.
#include "document/figure_list.h"

namespace etiqora {

Figure& FigureList::AppendFigure(Figure figure) {
    figure.flags = 0;
    figure.copyMark = 0;
    figures_.push_back(std::move(figure));
    return figures_.back();
}

Figure& FigureList::InsertCopyAtHead(const Figure& source) {
    Figure copy = source;
    copy.flags = 0;
    copy.copyMark = 0;
    figures_.push_front(std::move(copy));
    return figures_.front();
}

FigureList::iterator FigureList::find(const Figure* figure) {
    for (auto it = figures_.begin(); it != figures_.end(); ++it)
        if (&*it == figure) return it;
    return figures_.end();
}

void FigureList::release(Figure& figure) {
    if (figure.kind == FigureKind::Picture && figure.block) {
        // The last picture of a name releases the block; others only lower the count.
        if (figure.block->shareCount() > 1) figure.block->setShareCount(figure.block->shareCount() - 1);
        figure.block.reset();
    }
}

void FigureList::RemoveFigure(const Figure* figure) {
    auto it = find(figure);
    if (it == figures_.end()) return;
    release(*it);
    figures_.erase(it);
}

void FigureList::ClearFigures() {
    for (Figure& f : figures_) release(f);
    figures_.clear();
}

void FigureList::moveToTail(const Figure* figure) {
    auto it = find(figure);
    if (it != figures_.end()) figures_.splice(figures_.end(), figures_, it);
}

void FigureList::moveToHead(const Figure* figure) {
    auto it = find(figure);
    if (it != figures_.end()) figures_.splice(figures_.begin(), figures_, it);
}

} // namespace etiqora
