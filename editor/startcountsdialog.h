#pragma once

#include <QDialog>

#include "runner.h"

class QSpinBox;

// Asks the lives and bombs a test play starts with, within what the game
// takes on its command line (0 to the largest count).
class StartCountsDialog : public QDialog {
public:
    StartCountsDialog(QWidget* parent, const CarriedOver& proposed, bool english);

    CarriedOver counts() const;

    QSpinBox* lives;
    QSpinBox* bombs;
};
