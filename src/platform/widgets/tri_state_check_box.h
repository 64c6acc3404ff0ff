#pragma once

#include <QCheckBox>

namespace orvanto {

// A check box whose value is unticked, ticked or greyed. An option it carries is on only when
// it is fully ticked: the grey state counts as off.
class TriStateCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit TriStateCheckBox(const QString &caption, QWidget *parent = nullptr)
        : QCheckBox(caption, parent)
    {
        setTristate(true);
    }

    bool ticked() const { return checkState() == Qt::Checked; }
    void setTicked(bool ticked) { setCheckState(ticked ? Qt::Checked : Qt::Unchecked); }
};

} // namespace orvanto
