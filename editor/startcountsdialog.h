#pragma once

#include <QDialog>

#include "startcounts.h"

class QSpinBox;

// Asks the lives and bombs a test play starts with, within what the game
// takes on its command line.
class StartCountsDialog : public QDialog {
public:
    StartCountsDialog(QWidget* parent, const StartCounts& proposed, bool english);

    StartCounts counts() const;

    QSpinBox* lives;
    QSpinBox* bombs;
};
