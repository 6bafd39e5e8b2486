// Download of the daily euro reference-rate document over HTTP, without blocking the window.
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

class QObject;

namespace calculator {

// The address of the feed server, the central bank's by default (tests point it at a local
// server); the document's path on it is fixed.
inline constexpr const char* kDefaultRateFeedBase = "https://www.ecb.europa.eu";
inline constexpr const char* kRateFeedPath = "/stats/eurofxref/eurofxref-daily.xml";
inline constexpr int kDefaultRateFeedTimeoutMs = 30000;
inline constexpr qint64 kMaxRateFeedBytes = 4 * 1024 * 1024;

QString rate_feed_base();
void set_rate_feed_base(const QString& base);  // empty: back to the default
int rate_feed_timeout_ms();
void set_rate_feed_timeout_ms(int ms);         // 0 or less: back to the default
QString rate_feed_url();

struct FeedDownload {
    bool ok = false;
    QByteArray body;  // the document when ok
    QString error;    // what failed, when not ok
};

// Starts the download (redirects followed, a time-out, a size limit). `done` runs once from
// the event loop, unless `context` is destroyed first, which also cancels the download.
void fetch_rate_feed(QObject* context, std::function<void(const FeedDownload&)> done);

}  // namespace calculator
