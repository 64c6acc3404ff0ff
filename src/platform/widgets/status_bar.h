#pragma once

#include <QStatusBar>

class QLabel;

namespace orvanto {

// A status bar made of fixed panels, each showing one text.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    struct Panel
    {
        QString text;
        int width;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    explicit StatusBar(const QList<Panel> &panels, QWidget *parent = nullptr);

    int panelCount() const { return int(m_panels.size()); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);

private:
    QList<QLabel *> m_panels;
};

} // namespace orvanto
