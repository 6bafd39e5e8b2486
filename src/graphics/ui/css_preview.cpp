#include "graphics/ui/css_preview.h"

#include <QUrl>

namespace graphics {

TextBrowserPreview::TextBrowserPreview(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
}

void TextBrowserPreview::navigate(const QString& htmlFile)
{
    const QUrl url = QUrl::fromLocalFile(htmlFile);
    // A fresh document forgets the sheet it loaded before.
    document()->clear();
    if (source() == url)
        reload();
    else
        setSource(url);
}

}  // namespace graphics
