// The builder's preview: a view that shows a local HTML page with the style sheet it imports.
#pragma once

#include <QString>
#include <QTextBrowser>

namespace graphics {

class CssPreview {
public:
    virtual ~CssPreview() = default;
    virtual QWidget* widget() = 0;
    // Loads the page anew, with its style sheet, even when it is the page already shown.
    virtual void navigate(const QString& htmlFile) = 0;
};

// A QTextBrowser that reads the page and the sheet from disk at every navigation; links are
// not followed and nothing in the page runs.
class TextBrowserPreview : public QTextBrowser, public CssPreview {
    Q_OBJECT
public:
    explicit TextBrowserPreview(QWidget* parent = nullptr);
    QWidget* widget() override { return this; }
    void navigate(const QString& htmlFile) override;
};

}  // namespace graphics
