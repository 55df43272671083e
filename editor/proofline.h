#pragma once

#include <QLabel>
#include <QStringList>
#include <memory>

struct ProofVerdict;

// The proof line under the tools: what the proof is worth for the level as
// it stands, or "checking..." while the verdict shown is older than the
// level. The line is narrow: it shows the longest of its wordings that
// fits, the count always among them; the tooltip says it in full.
class ProofLine : public QLabel {
public:
    explicit ProofLine(QWidget* parent);
    ~ProofLine() override;

    // The level changed: the verdict shown no longer speaks of it.
    void showChecking();
    // The newest check has reported.
    void showVerdict(const ProofVerdict& verdict);
    void setLanguage(bool english);

    bool checking() const { return checking_; }
    // The verdict shown (older than the level while checking).
    const ProofVerdict& verdict() const { return *verdict_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void present();

    std::unique_ptr<ProofVerdict> verdict_;
    bool checking_ = false;
    bool english_ = true;
};

// The line's wordings for a state, longest first, and its full text.
struct ProofWording {
    QString full;
    QStringList shortened;   // longest first, each shorter than the one before
};
ProofWording proofWording(const ProofVerdict& verdict, bool checking, bool english);
