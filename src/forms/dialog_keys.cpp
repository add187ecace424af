/*
 * Gives dialogs with tables their Enter and Tab behaviour and their buttons an Alt key.
 * PrepareDialogKeys sets the default button, puts one GridKeys filter per grid on the application,
 * and then hands out mnemonics. A filter drops events meant for widgets outside its own grid, so
 * several can be installed side by side. Inside the grid it asks endCell where Tab enters or may
 * leave, and neighbour which widget comes next.
 */
#include "forms/dialog_keys.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

namespace kvr {

namespace {

// A cell with no item counts as editable, since QTableWidget lets the user type into such a cell
// and creates the item then.
bool editable(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return !grid->isRowHidden(row) && !grid->isColumnHidden(column) &&
           (!item || item->flags().testFlag(Qt::ItemIsEditable));
}

// The first (or last) editable cell in reading order; (-1, -1) when none.
std::pair<int, int> endCell(const QTableWidget* grid, bool first) {
    const int rows = grid->rowCount();
    const int columns = grid->columnCount();
    // Numbers the cells row by row: in a grid of 2 rows and 3 columns the backward search starts
    // at k = 5, cell (1, 2). With no rows or no columns the body does not run, so k / columns
    // cannot divide by zero.
    for (int i = 0; i < rows * columns; ++i) {
        const int k = first ? i : rows * columns - 1 - i;
        if (editable(grid, k / columns, k % columns)) return {k / columns, k % columns};
    }
    return {-1, -1};
}

// The next widget that Tab (or Shift+Tab) would give the focus to, outside the grid.
QWidget* neighbour(QTableWidget* grid, bool forward) {
    QWidget* window = grid->window();
    QWidget* w = grid;
    // The focus chain is a ring, so the walk ends back at the grid when no other widget qualifies.
    // The grid's own children, such as an open editor, are passed over.
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w != grid && !grid->isAncestorOf(w) && w->window() == window && w->isEnabled() &&
            w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    } while (w != grid);
    return nullptr;
}

// Tab in and out of the grid, Enter for OK. It watches the application, so
// that it sees the keys of a cell's editor before the item delegate does.
class GridKeys : public QObject {
  public:
    // The grid is the parent and so deletes the filter with itself; grid_ therefore outlives the
    // filter's use of it. ok may be null.
    GridKeys(QTableWidget* grid, QPushButton* ok) : QObject(grid), grid_(grid), ok_(ok) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (widget != grid_ && !grid_->isAncestorOf(widget))) return false;
        if (event->type() == QEvent::FocusIn && watched == grid_) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const bool back = reason == Qt::BacktabFocusReason;
            // Focus that arrives by a click or from code keeps a valid current cell; Tab and
            // Shift+Tab move to an end cell regardless.
            if (reason == Qt::TabFocusReason || back || !grid_->currentIndex().isValid()) {
                const auto [row, column] = endCell(grid_, !back);
                if (row >= 0) grid_->setCurrentCell(row, column);
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && ok_) {
            grid_->setFocus(Qt::OtherFocusReason);  // the editor, leaving, hands its text in
            ok_->click();
            return true;
        }
        const bool tab = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ControlModifier);
        const bool backtab = key->key() == Qt::Key_Backtab;
        if (!tab && !backtab) return false;
        // Tab may leave from the last editable cell, Shift+Tab from the first; from other cells
        // the key goes on to the grid. With no editable cell and no current cell both sides are
        // -1, and the focus leaves at once.
        const auto [row, column] = endCell(grid_, backtab);
        if (grid_->currentRow() != row || grid_->currentColumn() != column) return false;
        if (QWidget* next = neighbour(grid_, tab)) {
            next->setFocus(tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        return false;
    }

  private:
    QTableWidget* grid_;
    QPushButton* ok_;
};

}  // namespace

void PrepareDialogKeys(QDialog* dialog, QPushButton* ok, const std::vector<QTableWidget*>& grids) {
    if (ok) ok->setDefault(true);
    for (QTableWidget* grid : grids) {
        QCoreApplication::instance()->installEventFilter(new GridKeys(grid, ok));
    }
    GiveButtonsMnemonics(dialog);
}

// Mnemonics already present are collected first, so that a new one cannot clash with a button
// later in the list.
void GiveButtonsMnemonics(QWidget* window) {
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    QSet<QChar> taken;
    for (const QPushButton* button : buttons) {
        const QString text = button->text();
        const qsizetype amp = text.indexOf('&');
        if (amp >= 0 && amp + 1 < text.size()) taken.insert(text.at(amp + 1).toLower());
    }
    QMap<QString, QString> given;  // caption -> caption with its mnemonic
    for (QPushButton* button : buttons) {
        const QString text = button->text();
        if (text.contains('&') || text.trimmed().isEmpty()) continue;
        if (given.contains(text)) {
            button->setText(given.value(text));
            continue;
        }
        qsizetype at = -1;
        // Letter case is ignored: with "p" taken, "Print Form" becomes "P&rint Form". If no
        // character is free, the caption stays as it is.
        for (qsizetype i = 0; i < text.size() && at < 0; ++i)
            if (text.at(i).isLetterOrNumber() && !taken.contains(text.at(i).toLower())) at = i;
        if (at < 0) continue;
        taken.insert(text.at(at).toLower());
        QString marked = text;
        marked.insert(at, '&');
        given.insert(text, marked);
        button->setText(marked);
    }
}

}  // namespace kvr
