// A tab strip on several rows of equal tabs. The row holding the selected tab moves next to
// the page, the way multi-row tab controls behave; the others keep their order above it.
#pragma once

#include <QStringList>
#include <QWidget>

namespace platform {

class TabRows : public QWidget {
    Q_OBJECT
public:
    TabRows(const QStringList& texts, int perRow, QWidget* parent = nullptr);

    int count() const { return static_cast<int>(m_texts.size()); }
    int currentIndex() const { return m_current; }
    // Out-of-range indexes are ignored; currentChanged is emitted on a change only.
    void setCurrentIndex(int index);
    QString tabText(int index) const { return m_texts.value(index); }
    void setTabText(int index, const QString& text);

    int rowCount() const;
    // Row 0 is the one next to the page (the bottom row).
    int visualRow(int index) const;
    QRect tabRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int tabHeight() const;

    QStringList m_texts;
    int m_perRow;
    int m_current = 0;
};

}  // namespace platform
