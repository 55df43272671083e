/*
 * A modal form with two spin boxes and Ok and Cancel buttons, all labelled in the chosen language.
 * The boxes start at the proposed lives and bombs, and once the dialog is accepted counts() reads
 * both back as a StartCounts.
 */
#include "startcountsdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include "editortexts.h"

namespace {

QSpinBox* countBox(QWidget* parent, std::int32_t value)
{
    auto* box = new QSpinBox(parent);
    // The spin box holds both typed and stepped values within 0 to StartCounts::largest, so
    // counts() never returns a negative or larger value.
    box->setRange(0, StartCounts::largest);
    box->setValue(value);
    return box;
}

}  // namespace

StartCountsDialog::StartCountsDialog(QWidget* parent, const StartCounts& proposed, bool english) : QDialog(parent)
{
    namespace tx = editortext;
    setWindowTitle(tx::startCountsTitle.pick(english));
    lives = countBox(this, proposed.lives);
    bombs = countBox(this, proposed.bombs);
    lives->setObjectName(QStringLiteral("lives"));
    bombs->setObjectName(QStringLiteral("bombs"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tx::startPlay.pick(english));
    buttons->button(QDialogButtonBox::Cancel)->setText(tx::answerCancel.pick(english));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(tx::startLives.pick(english), lives);
    form->addRow(tx::startBombs.pick(english), bombs);
    form->addRow(buttons);
    // With focus and the value selected, the designer can type a new lives count at once,
    // replacing the old one.
    lives->setFocus();
    lives->selectAll();
}

StartCounts StartCountsDialog::counts() const { return {std::int32_t(lives->value()), std::int32_t(bombs->value())}; }
